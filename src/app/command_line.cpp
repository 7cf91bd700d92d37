#include "app/command_line.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene.h"
#include "export/export_commands.h"
#include "persistence/scene_file.h"
#include "persistence/scene_info.h"
#include "platform/message_box.h"
#include "scene/polyhedral.h"
#include "scene/world.h"

namespace tav {

namespace {

std::string UsageText() {
  return "usage: tav info [--json] SCENE.tav\n"
         "       tav import MESH.tri|MESH.raw -o SCENE.tav\n"
         "       " +
         ExportCommandForm() +
         "\n"
         "       tav render SCENE.tav [-o IMAGE] [-w W] [-h H]\n";
}

// Message boxes become lines on the error stream while a command runs.
class ErrorStreamMessages : public platform::MessageBoxHandler {
public:
  explicit ErrorStreamMessages(std::ostream &err) : err_(err) {}
  int Show(platform::WindowHandle, std::string_view text,
           std::string_view caption, unsigned style) override {
    // The lines of two-line texts (line feed and carriage return between
    // them) are joined by a blank.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.substr(i, 2) == "\n\r") {
        line += ' ';
        ++i;
      } else {
        line += text[i];
      }
    }
    err_ << "tav: " << caption << ": " << line << '\n';
    ++count;
    return platform::FirstButtonOf(style);
  }

  int count = 0;

private:
  std::ostream &err_;
};

class ScopedErrorStreamMessages {
public:
  explicit ScopedErrorStreamMessages(std::ostream &err) {
    auto handler = std::make_unique<ErrorStreamMessages>(err);
    handler_ = handler.get();
    previous_ = platform::SetMessageBoxHandler(std::move(handler));
  }
  ~ScopedErrorStreamMessages() {
    platform::SetMessageBoxHandler(std::move(previous_));
  }
  ScopedErrorStreamMessages(const ScopedErrorStreamMessages &) = delete;
  ScopedErrorStreamMessages &
  operator=(const ScopedErrorStreamMessages &) = delete;

  int Count() const { return handler_->count; }

private:
  ErrorStreamMessages *handler_;
  std::unique_ptr<platform::MessageBoxHandler> previous_;
};

int Usage(std::ostream &err) {
  err << UsageText();
  return 2;
}

int Info(const std::vector<std::string_view> &args, std::ostream &out,
         std::ostream &err) {
  bool json = false;
  std::optional<std::string_view> file;
  for (const std::string_view arg : args) {
    if (arg == "--json" && !json)
      json = true;
    else if (!file && !arg.starts_with('-'))
      file = arg;
    else
      return Usage(err);
  }
  if (!file)
    return Usage(err);

  ScopedErrorStreamMessages messages(err);
  const std::filesystem::path path(*file);
  std::optional<SceneLoadResult> loaded = LoadSceneFile(path);
  if (!loaded) {
    err << "tav: Could not open this file: " << path.string() << '\n';
    return 1;
  }
  if (json)
    WriteSceneInfoJson(out, *loaded->scene, loaded->signatureValid);
  else
    WriteSceneInfoText(out, *loaded->scene);
  out.flush();
  if (!loaded->signatureValid) {
    err << "tav: " << path.string()
        << " is not a scene file (its signature is missing); shown as a new "
           "scene\n";
    return 1;
  }
  return loaded->problem == SceneReadProblem::kNone ? 0 : 1;
}

int Import(const std::vector<std::string_view> &args, std::ostream &err) {
  std::optional<std::string_view> mesh;
  std::optional<std::string_view> output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && !output)
      output = args[++i];
    else if (!mesh && !args[i].starts_with('-'))
      mesh = args[i];
    else
      return Usage(err);
  }
  if (!mesh || !output)
    return Usage(err);

  ScopedErrorStreamMessages messages(err);
  const std::filesystem::path meshPath(*mesh);
  std::ifstream in(meshPath);
  if (!in) {
    err << "tav: Could not open this file: " << meshPath.string() << '\n';
    return 1;
  }
  // As the Import command: a Polyhedral named after the file, linked
  // under the World of a new scene; the scene takes the output's name as
  // Save As gives it.
  const std::string title = meshPath.filename().string();
  Scene scene;
  const std::filesystem::path outPath(*output);
  scene.FileName = outPath.filename().string();
  auto polyhedral = std::make_unique<Polyhedral>(in, title, title);
  const bool meshRead = polyhedral->GetRepresentation() != nullptr;
  scene.World().Link(polyhedral.release());
  if (!SaveSceneFile(scene, outPath))
    return 1;
  if (!meshRead) {
    err << "tav: " << meshPath.string()
        << " holds no triangles; the scene shows an empty box in its place\n";
    return 1;
  }
  return messages.Count() == 0 ? 0 : 1;
}

} // namespace

int RunCommandLine(int argc, char **argv, std::ostream &out,
                   std::ostream &err) {
  if (argc < 2 || argv[1] == nullptr)
    return -1;
  const std::string_view command = argv[1];
  if (command == "export" || command == "render") {
    ScopedErrorStreamMessages messages(err);
    const std::vector<std::string> words(argv + 2, argv + argc);
    return command == "export" ? RunExportCommand(words, out, err)
                               : RunRenderCommand(words, out, err);
  }
  if (command != "info" && command != "import")
    return -1;
  std::vector<std::string_view> args;
  for (int i = 2; i < argc; ++i)
    args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return command == "info" ? Info(args, out, err) : Import(args, err);
}

int RunCommandLine(int argc, char **argv) {
  return RunCommandLine(argc, argv, std::cout, std::cerr);
}

} // namespace tav
