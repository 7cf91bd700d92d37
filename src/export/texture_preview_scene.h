#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/safe_read.h"

namespace tav {

class RendererInfo;

// The small picture of a POV-Ray texture that the text-block editor shows:
// a sphere with the texture on a checkered floor, rendered by POV-Ray from
// a scene that includes the texture's library file. Pictures are kept in
// the user's cache directory, one file per library file and block, named
// after the block and a hash of the library's path, size and time, so that
// a changed library file gets new pictures.

inline constexpr int kTexturePreviewSize = 96;

// How a preview picture is read, from the cache or from its render: a PNG
// file of at most 256 KiB (a picture of this size holds 74 kB even
// uncompressed at 16 bits for each of four channels).
inline constexpr platform::SafeReadRules kTexturePreviewReadRules{
    std::uint64_t{256} << 10, "a texture preview picture",
    std::string_view("\x89PNG\r\n\x1a\n", 8)};

// How the block's text is put on the sphere; its first word says what it
// declares.
enum class TexturePreviewKind { Texture, Pigment, Normal, Finish };

// The kind of a POV-Ray texture block from its text, which begins with the
// keyword that made it a block; nothing for text that declares something
// else ("texture_map", "color").
std::optional<TexturePreviewKind>
TexturePreviewKindOf(std::string_view definition);

struct TexturePreviewRequest {
  std::filesystem::path library; // the include file that declares the block
  std::string block;
  TexturePreviewKind kind = TexturePreviewKind::Texture;
};

// The request, or nothing when the block cannot be previewed: its text is
// of no previewable kind, its name is no POV-Ray identifier, the library
// file's name could not stand in an #include line or its directory could
// not stand in the preview's configuration.
std::optional<TexturePreviewRequest>
MakeTexturePreviewRequest(const std::filesystem::path &library,
                          std::string_view block, std::string_view definition);

// The scene file that shows the block; it includes the library by its file
// name, found through the library path the arguments give.
std::string TexturePreviewSceneText(const TexturePreviewRequest &request);

// The file names the preview's render uses in its working directory.
inline constexpr std::string_view kTexturePreviewSceneName = "preview.pov";
inline constexpr std::string_view kTexturePreviewImageName = "preview.png";

// POV-Ray's arguments for the preview: the scene and image of the working
// directory, the size, a PNG image, no display window, anti-aliasing, and
// the library's directory on the library path (in double quotes when it
// holds a blank).
std::vector<std::string>
TexturePreviewArguments(const TexturePreviewRequest &request);

// The preview's render runs with a home directory of its own, its
// working directory, where POV-Ray finds this configuration: file I/O
// restricted to reading the library's directory and POV-Ray's own include
// files and to writing its working directory, and no shell-outs.
inline constexpr std::string_view kTexturePreviewConfigurationName =
    ".povray/3.7/povray.conf";
std::string TexturePreviewConfiguration(const TexturePreviewRequest &request);

// What POV-Ray's output says went wrong (its refusal to open a file, a
// parse error), without the file and line it names; empty when it says
// nothing of the kind.
std::string TexturePreviewFailure(std::string_view povOutput);

// Where the request's picture is cached; nothing when the library file
// cannot be examined.
std::optional<std::filesystem::path>
TexturePreviewCachePath(const TexturePreviewRequest &request);

// The cache directory of the pictures.
std::filesystem::path TexturePreviewCacheDirectory();

// The POV-Ray program of the description ("previews need POV-Ray" when it
// is no executable file).
std::string PovProgram(const RendererInfo &pov);
bool PovProgramAvailable(const RendererInfo &pov);

} // namespace tav
