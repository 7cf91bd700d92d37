#include "export/scene_export.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "document/program_records.h"
#include "document/renderer_description.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/crlf_stream.h"
#include "export/renderer_dialect.h"
#include "export/scene_header.h"
#include "platform/message_box.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxSceneName = 13;
constexpr std::size_t kMaxStemWithoutExtension = 8;

// The request of the export's save dialog, kept between uses: a use with an
// extension of no known kind keeps the filter of the one before.
platform::FileDialogRequest &ExportRequest() {
  static platform::FileDialogRequest request;
  return request;
}

std::optional<platform::FileFilter> FilterOf(std::string_view extension) {
  const auto filter = [](std::string_view description,
                         std::string_view extension) {
    return platform::FileFilter{std::string(description),
                                "*." + std::string(extension)};
  };
  for (const RendererDialect &dialect : RendererDialects()) {
    if (DescriptionFor(dialect.index).extension == extension)
      return filter(dialect.fileFilter, extension);
  }
  // The polygon renderers' formats, which the dialog knows too.
  struct Known {
    std::string_view extension, description;
  };
  static constexpr Known kPolygonFormats[] = {
      {"asc", "3DS ASCII Files (*.ASC)"},
      {"dxf", "Drawing Interchange File (*.DXF)"},
  };
  for (const Known &known : kPolygonFormats) {
    if (known.extension == extension)
      return filter(known.description, extension);
  }
  return std::nullopt;
}

bool MakeDirectory(const std::string &directory) {
  if (directory.empty())
    return true;
  std::error_code error;
  fs::create_directories(directory, error);
  return fs::is_directory(directory, error);
}

} // namespace

bool ChangeExtension(std::string &dest, std::string_view name,
                     std::string_view extension) {
  if (name.empty() || name.size() > kMaxSceneName)
    return false;
  const std::size_t dot = name.find('.');
  std::string result;
  if (dot != std::string_view::npos) {
    result.assign(name.substr(0, dot + 1));
  } else {
    if (name.size() > kMaxStemWithoutExtension)
      return false;
    result.assign(name);
    result += '.';
  }
  result += extension;
  dest = std::move(result);
  return true;
}

std::string ReplaceExtension(std::string_view name,
                             std::string_view extension) {
  const std::size_t dot = name.rfind('.');
  std::string result(
      dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
  result += '.';
  result += extension;
  return result;
}

bool ExportFileDialog(platform::WindowHandle owner, std::string &path,
                      std::string &title, std::string_view extension,
                      const RendererInfo &renderer) {
  platform::FileDialogRequest &request = ExportRequest();
  request.owner = owner;
  request.filterIndex = 1;
  if (std::optional<platform::FileFilter> filter = FilterOf(extension))
    request.filters = {*filter};
  std::string directory = renderer.ScenesDirectory();
  // The dialog opens where the scenes go, so that directory must exist.
  MakeDirectory(directory);
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  request.initialDirectory = directory;
  request.fileName = path;
  request.defaultExtension = std::string(extension);
  request.title.clear();
  request.flags = platform::OfnHideReadOnly | platform::OfnOverwritePrompt |
                  platform::OfnPathMustExist;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(request);
  if (!chosen)
    return false;
  path = chosen->path;
  title = chosen->fileTitle;
  return true;
}

ExportNotes WriteSceneText(std::ostream &out, Scene &scene,
                           RendererIndex renderer) {
  ScopedExportNotes notes(out);
  if (const RendererDialect *dialect = FindDialect(renderer))
    dialect->writeScene(out, scene);
  return notes.Take();
}

void ShowExportNotes(const ExportNotes &notes) {
  if (notes.Empty())
    return;
  platform::MessageBox(platform::MainWindow(), notes.Message(), ProgramTitle(),
                       platform::MbOk | platform::MbIconExclamation);
}

bool PrepareRendererDirectories(RendererIndex renderer,
                                const RendererInfo &info) {
  const RendererDialect *dialect = FindDialect(renderer);
  if (dialect == nullptr || dialect->prepareDirectories == nullptr)
    return true;
  return dialect->prepareDirectories(info);
}

bool ExportScene(Scene &scene, RendererTable &renderers, std::string &title,
                 std::string *writtenPath) {
  const platform::WindowHandle owner = platform::MainWindow();
  const RendererInfo &info = renderers.RendererInfoFor(scene.Renderer);
  const std::string &extension = info.Extension();
  if (!ChangeExtension(title, scene.FileName, extension))
    title = "noname";
  std::string path = title;
  if (!ExportFileDialog(owner, path, title, extension, info))
    return false;
  CrlfTextFile file(path);
  const ExportNotes notes =
      WriteSceneText(file.Stream(), scene, scene.Renderer);
  if (const platform::SafeWriteResult written = file.Close(); !written) {
    platform::MessageBox(owner, written.Message(), ProgramTitle(),
                         platform::MbOk | platform::MbIconExclamation);
    return false;
  }
  PrepareRendererDirectories(scene.Renderer, info);
  ShowExportNotes(notes);
  if (writtenPath != nullptr)
    *writtenPath = path;
  return true;
}

bool ExportScene(std::string &title) {
  Scene *scene = TheScene();
  WorkSpace *workSpace = TheWorkSpace();
  if (scene == nullptr || workSpace == nullptr)
    return false;
  return ExportScene(*scene, workSpace->Renderers(), title);
}

} // namespace tav
