#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/renderer_index.h"
#include "export/export_notes.h"

namespace tav {

class RendererInfo;
class RendererTable;
class Scene;

// The command-line forms of Export and of the Render button:
//   tav export SCENE.tav [-r pov|polyray|vivid|rayce] [-o OUT] [--no-batch]
//   tav render SCENE.tav [-o IMAGE] [-w W] [-h H]
// Each returns the program's exit status: 0 done, 1 failed, 2 wrong use.

// The export command's form as the usage shows it, with the renderers'
// names.
std::string ExportCommandForm();

// Reads a scene file; null with the reason in error.
using SceneLoader = std::function<std::unique_ptr<Scene>(
    const std::string &path, std::string &error)>;

struct ExportOptions {
  std::string scenePath;
  // The scene's own renderer when not given.
  std::optional<RendererIndex> renderer;
  // Empty: the scene file's name with the renderer's extension in the
  // current directory; "-": standard output.
  std::string output;
  // The batch file names the file written; text on the standard output
  // gets none.
  bool writeBatch = true;
};

struct RenderOptions {
  std::string scenePath;
  // Empty: the scene file's name with ".png" in the current directory.
  std::string output;
  std::optional<std::uint16_t> width;
  std::optional<std::uint16_t> height;
};

// The arguments after the command's name; false with a message in error.
bool ParseExportArguments(std::span<const std::string> arguments,
                          ExportOptions &options, std::string &error);
bool ParseRenderArguments(std::span<const std::string> arguments,
                          RenderOptions &options, std::string &error);

// Writes the scene as Export does (and, unless switched off, the batch
// file of the renderer's command line). The export notes go to err, and
// then the text is written but the status is 1.
int ExportSceneCommand(Scene &scene, const ExportOptions &options,
                       RendererTable &renderers, std::ostream &out,
                       std::ostream &err);

// The name of the scene text a render gives POV-Ray, in a private
// directory of its own.
inline constexpr std::string_view kRenderedSceneName = "scene.pov";

// What a POV-Ray run of a scene gave.
struct PovRun {
  bool rendered = false; // exit status 0 and the image written
  int exitStatus = -1;   // -1 when it did not run to its end
  std::string error;     // why it could not be run
  std::string log;       // everything POV-Ray printed
  // The lines of the log that tell of parse errors, warnings and failures.
  std::vector<std::string> problems;
  // What the scene text had to leave out or change.
  ExportNotes notes;
};

// Exports the scene for POV-Ray into a fresh temporary directory, runs
// POV-Ray there (no display) and waits; the image goes to imagePath (PNG
// when its name ends in ".png", Targa otherwise). The scene's include text
// may name "tav.inc" without a directory: the installed one is found. Files
// the scene names without a directory (height-field images) are looked for
// in searchDirectory too, when one is given.
PovRun RenderWithPov(Scene &scene, const RendererInfo &pov,
                     const std::string &imagePath,
                     const std::string &searchDirectory = {});

// The Render button without windows: RenderWithPov, then the export notes
// and POV-Ray's problems reported on err and the image's path on out. The
// status is 1 when the image could not be made or the scene text had to
// differ from the scene.
int RenderSceneCommand(Scene &scene, const RenderOptions &options,
                       const RendererTable &renderers, std::ostream &out,
                       std::ostream &err);

// Reads a scene file as File Open does: named after the file, with its
// camera and light lists built. A file without the scene signature is
// refused, and so is a damaged one (the reader's message box tells why):
// the commands never work on a part of a scene.
std::unique_ptr<Scene> LoadSceneForCommand(const std::string &path,
                                           std::string &error);

// The commands as the program's command line gives them: the arguments
// after "export" or "render". The scene file is read with the loader
// (LoadSceneForCommand when none is given); the renderer descriptions come
// from TAV.INI.
int RunExportCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err);
int RunExportCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err, const SceneLoader &load);
int RunRenderCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err);
int RunRenderCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err, const SceneLoader &load);

} // namespace tav
