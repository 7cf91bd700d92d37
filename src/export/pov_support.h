#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tav {

// What a POV-Ray installation needs beside the scene text so that an
// exported scene renders as it is: TAV's include file with the textures the
// scenes name, and the option file the command line names.

// The text of TAV's POV-Ray include file (shipped as share/pov/tav.inc).
std::string_view TavIncludeText();

// Installs the include file when it is not there yet; false when it is
// missing and cannot be written. An existing file is left as it is: the user
// may have added to it.
bool InstallTavInclude();

// The option file of the POV-Ray command line.
inline constexpr std::string_view kPovOptionFileName = "POV_TAV.DEF";

// Writes the option file into the directory when it holds none: a Targa
// image output, as the command line's ".tga" output name says, and the
// directory of TAV's include file on the library path, so that a scene can
// include it by name alone. False when it is missing and cannot be written.
bool WritePovOptionFile(const std::filesystem::path &directory);

// The language the POV-Ray header is written for: key
// "POV_Language_Version" of section "POV" in TAV.INI, "3.7" when missing.
inline constexpr std::string_view kPovLanguageKey = "POV_Language_Version";
inline constexpr std::string_view kDefaultPovLanguage = "3.7";

struct PovLanguage {
  // The version text written into "#version V;".
  std::string version{kDefaultPovLanguage};
  // Versions before 3 get the old header: "#max_trace_level" and
  // "#max_intersections" directives and no "#version".
  bool Classic() const;
};

PovLanguage ReadPovLanguage();

} // namespace tav
