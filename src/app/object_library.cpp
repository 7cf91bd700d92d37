#include "app/object_library.h"

#include "app/modify_commands.h"
#include "app/starter_library.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "persistence/scene_file.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "platform/safe_read.h"
#include "scene/copy_object.h"
#include "scene/object_selection.h"
#include "scene/world.h"

namespace tav {
namespace {

void ReportError(platform::WindowHandle owner, const std::string &text) {
  platform::MessageBox(owner, text, "Error",
                       platform::MbOk | platform::MbIconExclamation);
}

// The file dialogs start in a directory given without its trailing slash.
std::string WithoutTrailingSlash(std::string directory) {
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  return directory;
}

void FillList(ModifyContext &context) {
  if (context.fillLibraryList)
    context.fillLibraryList(context.library.EntryNames());
}

} // namespace

ObjectLibrary::ObjectLibrary() = default;
ObjectLibrary::~ObjectLibrary() = default;

bool ObjectLibrary::Load(const std::filesystem::path &path,
                         const std::string &fileTitle,
                         platform::WindowHandle owner) {
  const platform::SafeReadResult read =
      platform::SafeRead(path, kSceneFileReadRules);
  // Another kind of file would become an empty library that the next "put"
  // writes over it.
  if (read.failure == platform::SafeReadFailure::kWrongSignature) {
    ReportError(owner, path.string() + " is not a TAV scene file.");
    return false;
  }
  if (!read) {
    ReportError(owner, read.Message());
    return false;
  }
  // The reader reports a damaged file itself and keeps what it read.
  SceneLoadResult loaded = LoadScene(read.Bytes(), fileTitle);
  damaged_ = loaded.problem != SceneReadProblem::kNone;
  scene_ = std::move(loaded.scene);
  scene_->FileName = fileTitle;
  // "put" writes back where the library came from, not to the name stored
  // in the file, which may be another file's or point anywhere.
  path_ = path;
  return true;
}

void ObjectLibrary::Clear() {
  scene_.reset();
  path_.clear();
  damaged_ = false;
}

std::vector<std::string> ObjectLibrary::EntryNames() const {
  std::vector<std::string> names;
  if (scene_)
    for (REAL_OBJECT *entry : scene_->World().Children())
      names.emplace_back(entry->GetName());
  return names;
}

REAL_OBJECT *ObjectLibrary::Entry(std::size_t index) const {
  if (!scene_ || index >= scene_->World().ChildCount())
    return nullptr;
  return scene_->World().Child(index);
}

bool ObjectLibrary::Put(const DynArray<REAL_OBJECT *> &objects) {
  if (!scene_)
    return false;
  // Written anew, the file would hold only the entries before the damage.
  if (damaged_) {
    ReportError(platform::MainWindow(),
                "The library " + path_.string() +
                    " was read only up to its damage, so nothing is put into "
                    "it: writing it would lose the rest of the file.");
    return false;
  }
  World &world = scene_->World();
  for (REAL_OBJECT *object : objects) {
    std::unique_ptr<REAL_OBJECT> copy = CopyObject(*object);
    if (!copy)
      continue;
    REAL_OBJECT *entry = copy.release();
    world.Link(entry);
    // A library as full as a world can be takes no more.
    if (!world.Contains(entry))
      delete entry;
  }
  return SaveSceneFile(*scene_, path_);
}

void ChooseLibrary(ModifyContext &context) {
  const std::string &directory = TheWorkSpace()->LibraryDirectory();
  // A new user finds a few objects to start with.
  InstallStarterLibrary(directory);
  platform::FileDialogRequest &request = context.libraryRequest;
  request.owner = context.page;
  request.filters = {{"T.A.V. Files (*.TAV)", "*.tav"}};
  request.filterIndex = 1;
  request.initialDirectory = WithoutTrailingSlash(directory);
  request.fileName.clear();
  request.title.clear();
  request.defaultExtension = "tav";
  request.flags = platform::OfnHideReadOnly | platform::OfnPathMustExist |
                  platform::OfnFileMustExist;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetOpenFileName(request);
  if (!chosen)
    return;
  if (!context.library.Load(chosen->path, chosen->fileTitle, context.page))
    return;
  FillList(context);
  platform::PostMessage(context.page, platform::AppMessages().selectionChanged);
}

void PutIntoLibrary(ModifyContext &context) {
  if (!CanPut(ButtonContextOf(context)))
    return;
  context.library.Put(context.selection->Children());
  FillList(context);
}

} // namespace tav
