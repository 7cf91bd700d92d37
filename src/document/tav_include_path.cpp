#include "document/tav_include_path.h"

#include "platform/user_directories.h"

namespace tav {

std::filesystem::path TavIncludePath() {
  return platform::DataDirectory() / "pov" / "tav.inc";
}

std::string DefaultPovIncludeText() {
  std::string text = "#include \"colors.inc\"\r\n"
                     "#include \"textures.inc\"\r\n"
                     "#include \"";
  text += TavIncludePath().string();
  text += '"';
  return text;
}

} // namespace tav
