/*
 * Carries out the export and render commands: parse the arguments, load the scene, read the
 * renderer settings, do the work and turn the outcome into an exit status. Export writes the
 * renderer's text to a file or the standard output and, for a file, can add a batch file that
 * names it. Render lets POV-Ray work in a temporary directory and then brings the image to its
 * destination. Options such as the renderer or the image size are put into the loaded scene, which
 * both commands then read.
 */
#include "export/export_commands.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include "document/private_temporary_file.h"
#include "document/renderer_choice.h"
#include "document/renderer_description.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "document/tav_include_path.h"
#include "export/crlf_stream.h"
#include "export/pov/pov_scene.h"
#include "export/pov_support.h"
#include "export/render_command.h"
#include "export/render_dialog_logic.h"
#include "export/scene_export.h"
#include "persistence/scene_file.h"
#include "platform/command_arguments.h"
#include "platform/file_identity.h"
#include "platform/program_start.h"
#include "platform/safe_write.h"
#include "scene/world.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The exit statuses. kFailed also covers output that was written but came with export notes;
// kWrongUse means the arguments did not parse and no scene was loaded.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

constexpr std::string_view kRenderUsage =
    "usage: tav render SCENE.tav [-o IMAGE] [-w W] [-h H]";

// The value of -w or -h: a pixel count above 0.
platform::CommandArguments::Take TakeSize(std::optional<std::uint16_t> &size) {
  // The function keeps a reference to size, so the options must outlive the parser. The field is
  // set only on success, to a number from 1 to 65535.
  return [&size](const std::string &value, std::string &error) {
    const std::optional<std::uint16_t> number = ReadUnsignedField(value);
    if (!number || *number == 0) {
      error = "not an image size: " + value;
      return false;
    }
    size = number;
    return true;
  };
}

// The scene file's name without directory.
std::string FileTitle(const std::string &path) {
  return fs::path(path).filename().string();
}

// POV-Ray's log of one render: its messages, a line for each problem.
constexpr platform::SafeReadRules kRenderLogRules{
    std::uint64_t{64} << 20, "a render log", {}};

// The file's bytes; empty when it cannot be read or is refused.
std::string ReadFile(const fs::path &path,
                     const platform::SafeReadRules &rules) {
  // A failed read and an empty file look the same to the caller.
  const platform::SafeReadResult read = platform::SafeRead(path, rules);
  return read ? std::string(read.Text()) : std::string();
}

bool IsProblemLine(std::string_view line) {
  static constexpr std::string_view kMarks[] = {
      "Parse Error",   "Parse Warning", "Fatal error",
      "Render failed", "Warning:",      "Error:",
  };
  for (std::string_view mark : kMarks) {
    if (line.find(mark) != std::string_view::npos)
      return true;
  }
  return false;
}

std::vector<std::string> ProblemLines(const std::string &log) {
  std::vector<std::string> problems;
  std::istringstream lines(log);
  std::string line;
  // True while the last problem kept may still go on. It becomes true only together with a
  // push_back, so problems.back() exists. It stays true over joined lines, so a message in three
  // parts becomes one entry, and a line without a mark that does not start with a blank ends it.
  bool continues = false;
  while (std::getline(lines, line)) {
    // std::getline cuts at the line feed and leaves the carriage return of a CRLF log behind.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // POV-Ray breaks long messages into lines that go on with a blank (the
    // name it could not find is often there).
    if (continues && !line.empty() && line[0] == ' ') {
      problems.back() += line;
      continue;
    }
    continues = IsProblemLine(line);
    if (continues)
      problems.push_back(line);
  }
  return problems;
}

// Only text is folded to lower case, and only its ASCII letters, so end must be given in lower
// case: "A.PNG" ends with ".png", but no text ends with ".PNG".
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size())
    return false;
  text = text.substr(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z'
                       ? static_cast<char>(text[i] - 'A' + 'a')
                       : text[i];
    if (c != end[i])
      return false;
  }
  return true;
}

// The export notes on the error stream; true when there were any: the
// text is not the scene as it is, which the exit status tells.
bool ReportNotes(const ExportNotes &notes, std::ostream &err) {
  for (const std::string &line : notes.Lines())
    err << "tav: " << line << '\n';
  return !notes.Empty();
}

std::string SameFileMessage(const std::string &output,
                            const std::string &scenePath) {
  return "tav: the output " + output + " is the scene file " + scenePath +
         " itself; nothing was written\n";
}

std::unique_ptr<Scene> Load(const SceneLoader &load, const std::string &path,
                            std::ostream &err) {
  std::string error;
  // A load that tests false is not called and counts as a failed read without a reason.
  std::unique_ptr<Scene> scene = load ? load(path, error) : nullptr;
  if (!scene)
    err << "tav: cannot read " << path
        << (error.empty() ? std::string() : ": " + error) << '\n';
  return scene;
}

} // namespace

std::string ExportCommandForm() {
  return "tav export SCENE.tav [-r " + RendererChoices() +
         "] [-o OUT] [--no-batch]";
}

bool ParseExportArguments(std::span<const std::string> arguments,
                          ExportOptions &options, std::string &error) {
  const auto takeRenderer = [&options](const std::string &name,
                                       std::string &error) {
    RendererIndex renderer = RendererIndex::POV;
    if (!ParseRendererName(name, renderer)) {
      error = "unknown renderer: " + name;
      return false;
    }
    options.renderer = renderer;
    return true;
  };
  // When options.renderer stays unset, ExportSceneCommand uses the renderer the scene itself
  // names.
  platform::CommandArguments parser("scene file", options.scenePath);
  parser.Value("-r", takeRenderer)
      .Value("-o", options.output)
      .Flag("--no-batch", options.writeBatch, false);
  return parser.Parse(arguments, error);
}

bool ParseRenderArguments(std::span<const std::string> arguments,
                          RenderOptions &options, std::string &error) {
  platform::CommandArguments parser("scene file", options.scenePath);
  parser.Value("-o", options.output)
      .Value("-w", TakeSize(options.width))
      .Value("-h", TakeSize(options.height));
  return parser.Parse(arguments, error);
}

// The scene text is written first, then the renderer's directories are prepared, then the batch
// file follows. A failure in a later step leaves the text that is already written where it is.
int ExportSceneCommand(Scene &scene, const ExportOptions &options,
                       RendererTable &renderers, std::ostream &out,
                       std::ostream &err) {
  // Set before info is looked up, so that the extension, the text, the directories and the command
  // line belong to the same renderer.
  if (options.renderer)
    scene.Renderer = *options.renderer;
  const RendererInfo &info = renderers.RendererInfoFor(scene.Renderer);
  // For a scene a/ball.tav and the extension "pov" this is "ball.pov" without the directory, so
  // without -o the text lands in the current directory.
  std::string title =
      ReplaceExtension(FileTitle(options.scenePath), info.Extension());
  // The batch file's command line names the file written, in its
  // directory by absolute path, as the renderer runs in its scenes
  // directory.
  std::string directory;
  ExportNotes notes;
  if (options.output == "-") {
    CrlfOstream text(out.rdbuf());
    notes = WriteSceneText(text, scene, scene.Renderer);
    // Good() flushes first, so a write that fails only when the buffer is emptied is noticed as
    // well.
    if (!text.Good()) {
      err << "tav: the scene text could not be written\n";
      return kFailed;
    }
  } else {
    const std::string path = options.output.empty() ? title : options.output;
    // Has to come before the write, which would replace the scene file with the renderer's text.
    if (platform::IsSameFile(options.scenePath, path)) {
      err << SameFileMessage(path, options.scenePath);
      return kFailed;
    }
    CrlfTextFile file(path);
    notes = WriteSceneText(file.Stream(), scene, scene.Renderer);
    // The text is collected in memory until Close writes it, so this result tells whether there is
    // a file.
    if (const platform::SafeWriteResult written = file.Close(); !written) {
      err << "tav: cannot write " << path << ": " << written.reason << '\n';
      return kFailed;
    }
    // The -o name may differ from the one derived above, and the command line has to name the real
    // file. With "-o out/ball.pov" in /work, title becomes "ball.pov" and directory "/work/out/".
    title = FileTitle(path);
    std::error_code ignored;
    directory = fs::absolute(path, ignored).parent_path().string() + '/';
  }
  // Runs for the standard output and with --no-batch too, so the include and option files are in
  // place however the renderer is started later.
  if (!PrepareRendererDirectories(scene.Renderer, info)) {
    err << "tav: cannot install the renderer's include and option files\n";
    return kFailed;
  }
  // Text on the standard output is no file a command line could name.
  const bool batch = options.writeBatch && !directory.empty();
  if (batch) {
    const RenderCommand command = BuildRenderCommand(
        scene.RenderSettings, scene.Renderer, info, title, directory);
    // Checked before WriteTraceBat, as a file name with a line break would split the one-line
    // command.
    if (!command.batchProblem.empty()) {
      err << "tav: cannot write " << info.ScenesDirectory()
          << "trace.bat: " << command.batchProblem << '\n';
      return kFailed;
    }
    if (!WriteTraceBat(command, info)) {
      err << "tav: cannot write " << info.ScenesDirectory() << "trace.bat\n";
      return kFailed;
    }
  }
  // Notes give kFailed even though the output asked for has been written.
  return ReportNotes(notes, err) ? kFailed : kDone;
}

// POV-Ray reads and writes fixed names in a private directory, so the scene's own file name and
// imagePath never enter its command line. The directory goes away on return, so the log and the
// image must be fetched before that. run.error tells of a step around the renderer that failed;
// when POV-Ray ran but made no image, rendered is false and error stays empty, and the caller goes
// by the exit status, the problems and the log.
PovRun RenderWithPov(Scene &scene, const RendererInfo &pov,
                     const std::string &imagePath,
                     const std::string &searchDirectory) {
  PovRun run;
  PrivateTemporaryDirectory directory;
  if (!directory.Made()) {
    run.error = "cannot make a temporary directory";
    return run;
  }
  const fs::path &dir = directory.Path();
  const std::string sceneName(kRenderedSceneName);
  {
    CrlfTextFile file(dir / sceneName);
    run.notes = WriteSceneText(file.Stream(), scene, RendererIndex::POV);
    if (const platform::SafeWriteResult written = file.Close(); !written) {
      run.error = "cannot write the scene text: " + written.reason;
      return run;
    }
  }
  if (!InstallTavInclude() || !WritePovOptionFile(dir)) {
    run.error = "cannot install the POV-Ray include and option files";
    return run;
  }
  // The name's end alone picks the format: ".png" in upper or lower case gives PNG, and any other
  // name, also one without an extension, gets Targa data.
  const bool png = EndsWithNoCase(imagePath, ".png");
  const std::string imageName = png ? "image.png" : "image.tga";
  // Bare names are enough, as dir is handed to RunProgramAndWait below and the image is looked for
  // there afterwards.
  std::vector<std::string> arguments = {"-i" + sceneName, "-o" + imageName};
  for (std::string &option : PovRenderOptions(scene.RenderSettings))
    arguments.push_back(std::move(option));
  // No preview window, the image format of the name, and TAV's include
  // directory for scenes that name "tav.inc" alone.
  arguments.push_back("-D");
  arguments.push_back(png ? "+FN" : "+FT");
  arguments.push_back("+L" + TavIncludePath().parent_path().string());
  if (!searchDirectory.empty())
    arguments.push_back("+L" + searchDirectory);

  const std::string program = pov.ExecutableDirectory() + pov.ExecutableName();
  const fs::path logPath = dir / "povray.log";
  const platform::ProgramRun process = platform::RunProgramAndWait(
      program, arguments, dir.string(), logPath.string());
  if (!process.started) {
    run.error = "POV-Ray could not be started: " + process.error;
    return run;
  }
  run.exitStatus = process.exitStatus;
  // Read before the exit status is judged, since the log of a failed run is what explains it.
  run.log = ReadFile(logPath, kRenderLogRules);
  run.problems = ProblemLines(run.log);
  std::error_code error;
  // An exit status of 0 without an image file counts as not rendered too. The error argument keeps
  // is_regular_file from throwing.
  if (run.exitStatus != 0 || !fs::is_regular_file(dir / imageName, error))
    return run;
  const std::string image = ReadFile(dir / imageName, kRenderedImageReadRules);
  // Also the case for an image that the read rules refuse, as ReadFile then returns nothing.
  if (image.empty()) {
    run.error = "cannot read the image POV-Ray wrote";
    return run;
  }
  const platform::SafeWriteResult written =
      platform::SafeWrite(imagePath, image);
  if (!written) {
    run.error = "cannot write " + imagePath + ": " + written.reason;
    return run;
  }
  // Set last, so true means that the image has reached imagePath.
  run.rendered = true;
  return run;
}

int RenderSceneCommand(Scene &scene, const RenderOptions &options,
                       const RendererTable &renderers, std::ostream &out,
                       std::ostream &err) {
  // The sizes go into the scene in memory, where PovRenderOptions takes them from; the scene file
  // keeps its own.
  if (options.width)
    scene.RenderSettings.ImageWidth = *options.width;
  if (options.height)
    scene.RenderSettings.ImageHeight = *options.height;
  const std::string image =
      options.output.empty()
          ? ReplaceExtension(FileTitle(options.scenePath), "png")
          : options.output;
  // The finished image would otherwise replace the scene file. Checking here also spares a long
  // render for nothing.
  if (platform::IsSameFile(options.scenePath, image)) {
    err << SameFileMessage(image, options.scenePath);
    return kFailed;
  }
  // Files the scene names alone are next to the scene file.
  std::error_code ignored;
  const std::string sceneDirectory =
      fs::absolute(fs::path(options.scenePath), ignored).parent_path().string();
  const PovRun run =
      RenderWithPov(scene, renderers.RendererInfoFor(RendererIndex::POV), image,
                    sceneDirectory);
  // Notes and problem lines are shown before the outcome is looked at, so the warnings of a render
  // that succeeded appear as well.
  const bool changed = ReportNotes(run.notes, err);
  bool namesSceneText = false;
  for (const std::string &line : run.problems) {
    err << "povray: " << line << '\n';
    namesSceneText =
        namesSceneText || line.find(kRenderedSceneName) != std::string::npos;
  }
  // The text POV-Ray read lives in a directory that is gone by now.
  if (namesSceneText)
    err << "tav: " << kRenderedSceneName << " is the POV-Ray text of "
        << options.scenePath << ", as 'tav export " << options.scenePath
        << " -r pov' writes it\n";
  if (!run.error.empty()) {
    err << "tav: " << run.error << '\n';
    return kFailed;
  }
  if (!run.rendered) {
    // When no line was recognised as a problem, the whole log is printed, so that the failure does
    // not go unexplained.
    if (run.problems.empty())
      err << run.log;
    err << "tav: POV-Ray did not render " << options.scenePath;
    if (run.exitStatus >= 0)
      err << " (exit status " << run.exitStatus << ")";
    err << '\n';
    return kFailed;
  }
  // The image's path goes to out and the messages to err, so a script can read the path alone. It
  // is printed even when notes turn the status into kFailed.
  out << image << '\n';
  return changed ? kFailed : kDone;
}

std::unique_ptr<Scene> LoadSceneForCommand(const std::string &path,
                                           std::string &error) {
  platform::SafeReadResult failed;
  std::optional<SceneLoadResult> loaded = LoadSceneFile(path, &failed);
  if (!loaded) {
    error = failed.reason.empty() ? "the file cannot be read" : failed.reason;
    return nullptr;
  }
  // Both checks come before the scene is moved out, so a caller gets either a complete scene or a
  // null pointer with a reason.
  if (!loaded->signatureValid) {
    error = "it is no scene file";
    return nullptr;
  }
  // Only a part of the scene was read (the reader has said why): what
  // would be made of it is not the scene.
  if (loaded->problem != SceneReadProblem::kNone) {
    error = "it is damaged";
    return nullptr;
  }
  std::unique_ptr<Scene> scene = std::move(loaded->scene);
  scene->FileName = FileTitle(path);
  // The two lists stand beside the object tree and are filled from it here. Clearing them first
  // keeps an object from being listed twice.
  scene->Cameras.Clear();
  scene->World().CollectCameras(scene->Cameras);
  scene->Lights.Clear();
  scene->World().CollectLights(scene->Lights);
  return scene;
}

int RunExportCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err, const SceneLoader &load) {
  ExportOptions options;
  std::string error;
  // Parsed before loading, so wrong use is reported without opening the scene file.
  if (!ParseExportArguments(arguments, options, error)) {
    err << "tav export: " << error << "\nusage: " << ExportCommandForm()
        << '\n';
    return kWrongUse;
  }
  std::unique_ptr<Scene> scene = Load(load, options.scenePath, err);
  if (!scene)
    return kFailed;
  // ExportSceneCommand holds a reference to a renderer in this table, so the table must live until
  // the call returns.
  RendererTable renderers;
  renderers.LoadAllRendererSettings();
  return ExportSceneCommand(*scene, options, renderers, out, err);
}

int RunRenderCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err, const SceneLoader &load) {
  RenderOptions options;
  std::string error;
  if (!ParseRenderArguments(arguments, options, error)) {
    err << "tav render: " << error << '\n' << kRenderUsage << '\n';
    return kWrongUse;
  }
  // From here on the steps match those of the export command, and Load has already reported why a
  // scene is null.
  std::unique_ptr<Scene> scene = Load(load, options.scenePath, err);
  if (!scene)
    return kFailed;
  RendererTable renderers;
  renderers.LoadAllRendererSettings();
  return RenderSceneCommand(*scene, options, renderers, out, err);
}

int RunExportCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err) {
  // Supplies the usual loader; the overload with a load parameter lets a caller provide scenes in
  // another way.
  return RunExportCommand(arguments, out, err, LoadSceneForCommand);
}

int RunRenderCommand(std::span<const std::string> arguments, std::ostream &out,
                     std::ostream &err) {
  return RunRenderCommand(arguments, out, err, LoadSceneForCommand);
}

} // namespace tav
