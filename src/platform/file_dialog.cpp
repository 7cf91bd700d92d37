/*
 * Routes open, save and directory requests to one process-wide handler and turns its answer into a
 * result. Open and save share Run, which completes the path with the default extension, while
 * directory paths come back as chosen. The scripted handler stands in for the user; its scope
 * object installs it on construction and puts the previous handler back on destruction.
 */
#include "platform/file_dialog.h"

#include <filesystem>

namespace tav::platform {
namespace {

std::unique_ptr<FileDialogHandler> &CurrentHandler() {
  static std::unique_ptr<FileDialogHandler> handler;
  return handler;
}

std::optional<FileDialogResult> Run(FileDialogKind kind,
                                    const FileDialogRequest &request) {
  auto &handler = CurrentHandler();
  if (!handler)
    return std::nullopt;
  std::optional<std::string> path = handler->Choose(kind, request);
  // An empty path counts as a cancel, so a returned result has a non-empty path.
  if (!path || path->empty())
    return std::nullopt;
  FileDialogResult result;
  result.path = WithDefaultExtension(*path, request.defaultExtension);
  result.fileTitle = std::filesystem::path(result.path).filename().string();
  return result;
}

} // namespace

std::unique_ptr<FileDialogHandler>
SetFileDialogHandler(std::unique_ptr<FileDialogHandler> handler) {
  // After the swap the parameter holds the previous handler, whose ownership passes to the caller.
  std::swap(CurrentHandler(), handler);
  return handler;
}

std::string WithDefaultExtension(const std::string &path,
                                 const std::string &extension) {
  if (extension.empty())
    return path;
  std::string name = std::filesystem::path(path).filename().string();
  // Any dot in the last component counts as an extension: with "tav", "a.b/plot" becomes
  // "a.b/plot.tav", while "plot." stays as it is.
  if (name.empty() || name.find('.') != std::string::npos)
    return path;
  return path + "." + extension;
}

std::optional<FileDialogResult>
GetOpenFileName(const FileDialogRequest &request) {
  return Run(FileDialogKind::Open, request);
}

std::optional<FileDialogResult>
GetSaveFileName(const FileDialogRequest &request) {
  return Run(FileDialogKind::Save, request);
}

std::optional<std::string> GetDirectoryName(const FileDialogRequest &request) {
  auto &handler = CurrentHandler();
  if (!handler)
    return std::nullopt;
  std::optional<std::string> path =
      handler->Choose(FileDialogKind::Directory, request);
  if (!path || path->empty())
    return std::nullopt;
  return path;
}

std::optional<std::string>
ScriptedFileDialogHandler::Choose(FileDialogKind kind,
                                  const FileDialogRequest &request) {
  // Recorded before the queue is looked at, so cancelled requests appear too.
  records.push_back({kind, request});
  if (answers.empty())
    return std::nullopt;
  std::optional<std::string> answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

ScopedFileDialogScript::ScopedFileDialogScript() {
  auto handler = std::make_unique<ScriptedFileDialogHandler>();
  // Taken before the move, which leaves the local pointer null.
  handler_ = handler.get();
  previous_ = SetFileDialogHandler(std::move(handler));
}

ScopedFileDialogScript::~ScopedFileDialogScript() {
  SetFileDialogHandler(std::move(previous_));
}

} // namespace tav::platform
