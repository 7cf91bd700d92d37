#include "export/renderer_choice.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "export/renderer_defaults.h"
#include "export/renderer_info.h"
#include "platform/profile.h"

namespace tav {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

bool IsExecutable(const std::string &path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status))
    return false;
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (status.permissions() & anyExecute) != fs::perms::none;
}

} // namespace

bool ParseRendererName(std::string_view text, RendererIndex &renderer) {
  struct Name {
    std::string_view text;
    RendererIndex renderer;
  };
  static constexpr Name kNames[] = {
      {"pov", RendererIndex::POV},         {"pov-ray", RendererIndex::POV},
      {"povray", RendererIndex::POV},      {"0", RendererIndex::POV},
      {"polyray", RendererIndex::Polyray}, {"1", RendererIndex::Polyray},
      {"vivid", RendererIndex::Vivid},     {"2", RendererIndex::Vivid},
      {"rayce", RendererIndex::Rayce},     {"3", RendererIndex::Rayce},
  };
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return false;
  text = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
  for (const Name &name : kNames) {
    if (EqualNoCase(text, name.text)) {
      renderer = name.renderer;
      return true;
    }
  }
  return false;
}

RendererIndex DefaultSceneRenderer(const RendererInfo &pov) {
  RendererIndex chosen = RendererIndex::Polyray;
  const std::string setting = platform::ReadProfileString(
      "Render_Defaults", kDefaultRendererKey, "", kIniFileName);
  if (ParseRendererName(setting, chosen))
    return chosen;
  if (IsExecutable(pov.ExecutableDirectory() + pov.ExecutableName()))
    return RendererIndex::POV;
  const char *path = std::getenv("PATH");
  if (!FindOnPath(pov.ExecutableName(), path ? path : "").empty())
    return RendererIndex::POV;
  return RendererIndex::Polyray;
}

} // namespace tav
