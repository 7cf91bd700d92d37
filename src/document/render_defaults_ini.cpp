/*
 * Carries the default image size between the INI file and a scene's render settings. Reading and
 * writing share the section and key names, so a saved size is found again by the next load. Width
 * and height are handled one by one, so a bad value for one does not disturb the other.
 */
#include "document/render_defaults_ini.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "document/ini_file_name.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "platform/profile.h"

namespace tav {
namespace {

void ReadSize(std::string_view key, std::uint16_t &value) {
  // The current size is passed as the default, so a missing key simply yields it again.
  const int read = platform::ReadProfileInt(kRenderDefaultsSection, key, value,
                                            kIniFileName);
  // A 16-bit field cannot hold what does not fit; keeping the old size beats
  // a wrapped, meaningless one.
  if (read >= 0 && read <= std::numeric_limits<std::uint16_t>::max())
    value = static_cast<std::uint16_t>(read);
}

bool WriteSize(std::string_view key, std::uint16_t value) {
  // The largest value, 65535, takes five characters, so the conversion cannot run out of room.
  // to_chars adds no terminating null, hence the explicit end.
  char text[8];
  const auto result = std::to_chars(text, text + sizeof text, value, 10);
  return platform::WriteProfileString(kRenderDefaultsSection, key,
                                      std::string_view(text, result.ptr),
                                      kIniFileName);
}

} // namespace

void ReadRenderDefaults(RenderSettings &settings) {
  ReadSize(kImageWidthKey, settings.ImageWidth);
  ReadSize(kImageHeightKey, settings.ImageHeight);
}

bool WriteRenderDefaults(const RenderSettings &settings) {
  // Two separate statements, because joining the calls with && would skip the height when the
  // width fails.
  const bool width = WriteSize(kImageWidthKey, settings.ImageWidth);
  const bool height = WriteSize(kImageHeightKey, settings.ImageHeight);
  return width && height;
}

void LoadIniSettings(Scene &scene, WorkSpace &workSpace) {
  ReadRenderDefaults(scene.RenderSettings);
  workSpace.LoadAllRendererSettings();
}

} // namespace tav
