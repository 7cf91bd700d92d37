#include "export/pov_support.h"

#include <charconv>
#include <system_error>

#include "document/renderer_info.h"
#include "document/tav_include_path.h"
#include "export/crlf_stream.h"
#include "platform/profile.h"
#include "platform/safe_write.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path &path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool MakeDirectories(const fs::path &directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  return fs::is_directory(directory, error);
}

constexpr std::string_view kPovOptionText =
    "; Options TAV gives POV-Ray with every render of an exported scene.\n"
    "; The command line names the image with the extension \".tga\".\n"
    "Output_File_Type=T\n"
    "; Scenes may include TAV's textures by the file's name alone.\n"
    "Library_Path=";

} // namespace

bool InstallTavInclude() {
  const fs::path path = TavIncludePath();
  if (Exists(path))
    return true;
  if (!MakeDirectories(path.parent_path()))
    return false;
  return static_cast<bool>(platform::SafeWrite(path, TavIncludeText()));
}

bool WritePovOptionFile(const fs::path &directory) {
  const fs::path path = directory / kPovOptionFileName;
  if (Exists(path))
    return true;
  if (!MakeDirectories(directory))
    return false;
  CrlfTextFile file(path);
  file.Stream() << kPovOptionText << TavIncludePath().parent_path().string()
                << '\n';
  return static_cast<bool>(file.Close());
}

bool PovLanguage::Classic() const {
  // The leading number decides: "2", "2.2" and "1" are the old language.
  int major = 0;
  const char *begin = version.data();
  const auto [end, error] =
      std::from_chars(begin, begin + version.size(), major);
  return error == std::errc{} && end != begin && major < 3;
}

PovLanguage ReadPovLanguage() {
  PovLanguage language;
  language.version = platform::ReadProfileString(
      "POV", kPovLanguageKey, kDefaultPovLanguage, kIniFileName);
  // Blanks around the value are no part of the version.
  const auto first = language.version.find_first_not_of(" \t");
  const auto last = language.version.find_last_not_of(" \t\r");
  language.version = first == std::string::npos
                         ? std::string(kDefaultPovLanguage)
                         : language.version.substr(first, last - first + 1);
  return language;
}

} // namespace tav
