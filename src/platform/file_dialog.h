#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace tav::platform {

// One entry of a file dialog's type list: "T.A.V. Files (*.TAV)" with the
// pattern "*.tav" (several patterns are separated by ';').
struct FileFilter {
  std::string description;
  std::string pattern;
  friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

enum FileDialogFlags : unsigned {
  OfnOverwritePrompt = 0x0002,
  OfnHideReadOnly = 0x0004,
  OfnPathMustExist = 0x0800,
  OfnFileMustExist = 0x1000,
};

// What an open or save dialog is asked with. Callers that keep one request
// between uses (the filter stays when a use does not set it) keep it as a
// value of their own.
struct FileDialogRequest {
  WindowHandle owner = nullptr;
  std::vector<FileFilter> filters;
  int filterIndex = 1; // counted from 1
  std::string initialDirectory;
  std::string fileName;         // proposed name
  std::string defaultExtension; // without the dot, appended to a typed name
                                // without extension
  std::string title;            // empty: "Open" or "Save As"
  unsigned flags = 0;
};

struct FileDialogResult {
  std::string path;      // the full path
  std::string fileTitle; // its last component
};

// Directory chooses an existing directory rather than a file.
enum class FileDialogKind { Open, Save, Directory };

class FileDialogHandler {
public:
  virtual ~FileDialogHandler() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string>
  Choose(FileDialogKind kind, const FileDialogRequest &request) = 0;
};

// Installs the handler and returns the previous one. Without a handler every
// dialog is cancelled.
std::unique_ptr<FileDialogHandler>
SetFileDialogHandler(std::unique_ptr<FileDialogHandler> handler);

// Runs the dialog; nothing when cancelled. The default extension is added to
// a chosen name that has none.
std::optional<FileDialogResult> GetOpenFileName(const FileDialogRequest &);
std::optional<FileDialogResult> GetSaveFileName(const FileDialogRequest &);

// Runs a directory chooser that starts in request.initialDirectory; the
// chosen directory's path, or nothing when cancelled.
std::optional<std::string> GetDirectoryName(const FileDialogRequest &);

// The path with ".extension" appended when its file name has no extension.
std::string WithDefaultExtension(const std::string &path,
                                 const std::string &extension);

// Records every request and answers from a queue of paths (nothing for
// Cancel); an empty queue cancels. Tests install it with
// ScopedFileDialogScript.
class ScriptedFileDialogHandler : public FileDialogHandler {
public:
  struct Record {
    FileDialogKind kind;
    FileDialogRequest request;
  };
  std::optional<std::string> Choose(FileDialogKind kind,
                                    const FileDialogRequest &request) override;

  std::vector<Record> records;
  std::deque<std::optional<std::string>> answers;
};

class ScopedFileDialogScript {
public:
  ScopedFileDialogScript();
  ~ScopedFileDialogScript();
  ScopedFileDialogScript(const ScopedFileDialogScript &) = delete;
  ScopedFileDialogScript &operator=(const ScopedFileDialogScript &) = delete;

  void Choose(std::string path) {
    handler_->answers.emplace_back(std::move(path));
  }
  void Cancel() { handler_->answers.emplace_back(std::nullopt); }
  const std::vector<ScriptedFileDialogHandler::Record> &Records() const {
    return handler_->records;
  }

private:
  ScriptedFileDialogHandler *handler_;
  std::unique_ptr<FileDialogHandler> previous_;
};

} // namespace tav::platform
