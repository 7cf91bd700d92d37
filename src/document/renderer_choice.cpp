/*
 * Chooses the renderer of a new scene, going from the user's stated wish to what the machine
 * offers: the INI setting, the executable in its configured directory, PATH, and finally Polyray.
 */
#include "document/renderer_choice.h"

#include <cstdlib>
#include <string>

#include "document/renderer_defaults.h"
#include "document/renderer_description.h"
#include "document/renderer_info.h"
#include "platform/profile.h"

namespace tav {

bool ParseRendererName(std::string_view text, RendererIndex &renderer) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return false;
  // " pov \r" has first 1 and last 3, which leaves the three characters "pov". The '\r' is what a
  // DOS line end leaves behind.
  text = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
  const RendererDescription *description = DescriptionNamed(text);
  if (description == nullptr)
    return false;
  renderer = description->index;
  return true;
}

RendererIndex DefaultSceneRenderer(const RendererInfo &pov) {
  RendererIndex chosen = RendererIndex::Polyray;
  const std::string setting = platform::ReadProfileString(
      "Render_Defaults", kDefaultRendererKey, "", kIniFileName);
  // An empty or unknown name is no error; the search below decides instead.
  if (ParseRendererName(setting, chosen))
    return chosen;
  // The two texts are joined without a separator, so the directory has to end in '/'.
  if (IsExecutableFile(pov.ExecutableDirectory() + pov.ExecutableName()))
    return RendererIndex::POV;
  // getenv returns null for an unset variable, from which no string_view may be made.
  const char *path = std::getenv("PATH");
  if (!FindOnPath(pov.ExecutableName(), path ? path : "").empty())
    return RendererIndex::POV;
  return RendererIndex::Polyray;
}

} // namespace tav
