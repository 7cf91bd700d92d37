#include "export/texture_preview_scene.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "document/private_temporary_file.h"
#include "document/renderer_defaults.h"
#include "document/renderer_info.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// Raised whenever the preview scene changes, so that old pictures are not
// taken for new ones.
constexpr std::string_view kPreviewVersion = "texture-preview-1";

bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierChar(char c) {
  return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsIdentifier(std::string_view name) {
  if (name.empty() || !IsIdentifierStart(name.front()))
    return false;
  for (const char c : name)
    if (!IsIdentifierChar(c))
      return false;
  return true;
}

// FNV-1a, 64 bits: stable from run to run, unlike std::hash.
std::uint64_t Hash(std::string_view text, std::uint64_t hash) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return text;
}

// The library's directory as POV-Ray's configuration names it.
fs::path LibraryDirectory(const TexturePreviewRequest &request) {
  std::error_code ignored;
  return fs::absolute(request.library, ignored).parent_path();
}

// A directory the configuration can name in double quotes: the reader
// takes no escapes, cuts comments at any ';', replaces its own %...%
// names and reads line by line.
bool FitsConfiguration(const std::string &directory) {
  return !directory.empty() &&
         directory.find_first_of("\";\r\n") == std::string::npos &&
         directory.find("%HOME%") == std::string::npos &&
         directory.find("%INSTALLDIR%") == std::string::npos;
}

} // namespace

std::optional<TexturePreviewKind>
TexturePreviewKindOf(std::string_view definition) {
  std::size_t end = 0;
  while (end < definition.size() && IsIdentifierChar(definition[end]))
    ++end;
  const std::string_view word = definition.substr(0, end);
  if (word == "texture")
    return TexturePreviewKind::Texture;
  if (word == "pigment")
    return TexturePreviewKind::Pigment;
  if (word == "normal")
    return TexturePreviewKind::Normal;
  if (word == "finish")
    return TexturePreviewKind::Finish;
  return std::nullopt;
}

std::optional<TexturePreviewRequest>
MakeTexturePreviewRequest(const fs::path &library, std::string_view block,
                          std::string_view definition) {
  const std::optional<TexturePreviewKind> kind =
      TexturePreviewKindOf(definition);
  // The name and the file name are written into the scene text: only
  // what cannot end the statement or the string is taken.
  const std::string fileName = library.filename().string();
  if (!kind || !IsIdentifier(block) || fileName.empty() ||
      fileName.find_first_of("\"\\\r\n") != std::string::npos)
    return std::nullopt;
  TexturePreviewRequest request{library, std::string(block), *kind};
  if (!FitsConfiguration(LibraryDirectory(request).string()))
    return std::nullopt;
  return request;
}

std::string TexturePreviewConfiguration(const TexturePreviewRequest &request) {
  return "[File I/O Security]\n"
         "restricted\n"
         "[Shellout Security]\n"
         "forbidden\n"
         "[Permitted Paths]\n"
         "read* = %INSTALLDIR%/include\n"
         "read = \"" +
         LibraryDirectory(request).string() +
         "\"\n"
         "read+write = .\n";
}

std::string TexturePreviewFailure(std::string_view povOutput) {
  // POV-Ray goes on with a long message on lines that begin with a blank.
  std::string message;
  bool inMessage = false;
  while (!povOutput.empty()) {
    const std::size_t end = povOutput.find('\n');
    std::string_view line = povOutput.substr(0, end);
    povOutput.remove_prefix(end == std::string_view::npos ? povOutput.size()
                                                          : end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (inMessage) {
      if (line.empty() || line.front() != ' ')
        break;
      message += line;
      continue;
    }
    const bool refusal = line.find("not permitted") != std::string_view::npos;
    const std::size_t error = line.find("Error:");
    if (!refusal && (error == std::string_view::npos ||
                     line.find("Possible ") != std::string_view::npos))
      continue;
    // "File 'x.inc' line 2: Parse Error: ..." without the place.
    const std::size_t place = line.find("line ");
    const std::size_t start =
        !refusal && place != std::string_view::npos && place < error
            ? line.find(": ", place) + 2
            : 0;
    message = std::string(line.substr(start));
    inMessage = true;
  }
  return message;
}

std::string TexturePreviewSceneText(const TexturePreviewRequest &request) {
  std::string text = "#version 3.7;\n"
                     "global_settings { assumed_gamma 1.0 }\n"
                     "#include \"colors.inc\"\n"
                     "#include \"";
  text += request.library.filename().string();
  text += "\"\n"
          "camera { location <0, 1.7, -4.6> look_at <0, -0.15, 0> right x "
          "up y angle 38 }\n"
          "light_source { <-6, 9, -7> color rgb 1.1 }\n"
          "light_source { <5, 3, -6> color rgb 0.35 shadowless }\n"
          "background { color rgb <0.72, 0.78, 0.88> }\n"
          "plane { y, -1 pigment { checker color rgb 0.92, color rgb 0.3 "
          "scale 0.5 } }\n"
          "sphere { <0, 0, 0>, 1\n  ";
  const std::string &name = request.block;
  switch (request.kind) {
  case TexturePreviewKind::Texture:
    text += "texture { " + name + " }";
    break;
  case TexturePreviewKind::Pigment:
    text += "texture { pigment { " + name + " } finish { phong 0.3 } }";
    break;
  case TexturePreviewKind::Normal:
    text += "texture { pigment { color rgb 0.8 } normal { " + name +
            " } finish { phong 0.5 } }";
    break;
  case TexturePreviewKind::Finish:
    text += "texture { pigment { color rgb <0.8, 0.25, 0.2> } finish { " +
            name + " } }";
    break;
  }
  text += "\n}\n";
  return text;
}

std::vector<std::string>
TexturePreviewArguments(const TexturePreviewRequest &request) {
  const std::string size = std::to_string(kTexturePreviewSize);
  // POV-Ray reads each option again and ends it at a blank unless it is in
  // double quotes (a directory holding one is refused).
  std::string library = request.library.parent_path().string();
  if (library.find_first_of(" \t") != std::string::npos)
    library = '"' + library + '"';
  return {"+I" + std::string(kTexturePreviewSceneName),
          "+O" + std::string(kTexturePreviewImageName),
          "+W" + size,
          "+H" + size,
          "+FN",
          "-D",
          "+A0.3",
          "+L" + library};
}

fs::path TexturePreviewCacheDirectory() {
  return CacheDirectory() / "texture-previews";
}

std::optional<fs::path>
TexturePreviewCachePath(const TexturePreviewRequest &request) {
  std::error_code error;
  const fs::path library = fs::absolute(request.library, error);
  if (error)
    return std::nullopt;
  const std::uintmax_t size = fs::file_size(library, error);
  if (error)
    return std::nullopt;
  const fs::file_time_type time = fs::last_write_time(library, error);
  if (error)
    return std::nullopt;
  const auto ticks = time.time_since_epoch().count();
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const std::string &part :
       {std::string(kPreviewVersion), library.string(), std::to_string(size),
        std::to_string(ticks), request.block,
        std::to_string(static_cast<int>(request.kind))}) {
    hash = Hash(part, hash);
    hash = Hash(std::string_view("\0", 1), hash);
  }
  return TexturePreviewCacheDirectory() /
         (request.block + "-" + Hex(hash) + ".png");
}

std::string PovProgram(const RendererInfo &pov) {
  return pov.ExecutableDirectory() + pov.ExecutableName();
}

bool PovProgramAvailable(const RendererInfo &pov) {
  const std::string program = PovProgram(pov);
  if (program.find('/') != std::string::npos)
    return IsExecutableFile(program);
  // A bare name is looked for on PATH, as the program start does.
  const char *path = std::getenv("PATH");
  return !program.empty() && !FindOnPath(program, path ? path : "").empty();
}

} // namespace tav
