#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "document/render_settings.h"
#include "document/renderer_index.h"
#include "platform/program_start.h"
#include "platform/safe_read.h"
#include "platform/safe_write.h"

namespace tav {

class CommandBuilder;
class RendererInfo;
class RendererTable;
class Scene;

// The most bytes a rendered image may hold: a picture of the largest render
// size (the 16 bits of the image width and height) at four bytes a pixel,
// uncompressed, and a 64th more for what the image formats add (headers,
// row filters, packet bytes).
inline constexpr std::uint64_t kMaxRenderedImageBytes = [] {
  constexpr std::uint64_t side = std::numeric_limits<std::uint16_t>::max();
  constexpr std::uint64_t pixels = side * side * 4;
  return pixels + pixels / 64;
}();
inline constexpr platform::SafeReadRules kRenderedImageReadRules{
    kMaxRenderedImageBytes, "a rendered image", {}};

// The start of a renderer on an exported scene file.
struct RenderCommand {
  // The executable: the renderer's executable directory and name.
  std::string program;
  // What the program gets, one argument each, as the command line splits.
  std::vector<std::string> arguments;
  // The renderer runs in the scenes directory, where its option file is.
  std::string workingDirectory;
  // The whole command line, as the batch file holds it: every word as sh
  // reads it back (ShellWord).
  std::string text;
  // Why the command line cannot go into the batch file (a word of it holds
  // a line break); empty when it can.
  std::string batchProblem;
  // The image the renderer writes (the -o option's file).
  std::string image;
};

// The command line for the renderer on the exported file title (the name
// without path) in the renderer's scenes directory, writing the image of
// the same name with the extension "tga" into its images directory, with
// the options of the render settings. The renderer number decides the
// options; info is its description (RendererInfoFor of that number).
RenderCommand BuildRenderCommand(const RenderSettings &settings,
                                 RendererIndex renderer,
                                 const RendererInfo &info,
                                 std::string_view title);
// The same for a scene file written into another directory (ending in
// '/') than the renderer's scenes directory.
RenderCommand BuildRenderCommand(const RenderSettings &settings,
                                 RendererIndex renderer,
                                 const RendererInfo &info,
                                 std::string_view title,
                                 std::string_view sceneDirectory);

// The command line text for the scene's current renderer.
std::string BuildCommandLine(const Scene &scene, const RendererTable &renderers,
                             std::string_view title);

// An unsigned setting as the command line writes it.
std::string DecimalText(unsigned value);

// A threshold as the command line and the dialogs show it: at most 5
// significant digits, no trailing zeros or point (0.15).
std::string ThresholdText(float value);

// The value rounded to a multiple of 0.001; an exact half goes toward zero
// (0.0125 gives 0.012, 0.0126 gives 0.013).
float RoundToThresholdStep(float value);

// Writes the command line, without a line end, into "trace.bat" in the
// renderer's scenes directory; a command with a batch problem is refused
// and the file left as it was. The result says whether it was written and
// otherwise why not.
platform::SafeWriteResult WriteTraceBat(const RenderCommand &command,
                                        const RendererInfo &info);

// What the program says when the command cannot go into the batch file:
// which file was not written and why.
std::string BatchRefusalMessage(const RenderCommand &command,
                                const RendererInfo &info);

// The Export command's last step: the command line of the scene's renderer
// for the exported title into the batch file.
platform::SafeWriteResult WriteRenderBatch(const Scene &scene,
                                           const RendererTable &renderers,
                                           std::string_view title);

// Starts the renderer on its own, without a shell; nobody waits for it.
platform::StartResult StartRenderer(const RenderCommand &command);

} // namespace tav
