// Edit > Undo and Redo: the scene goes back to a state of the undo history
// as File Open brings in a scene, but keeps its name, the views' cameras and
// the state's selection.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "document/work_space.h"
#include "persistence/scene_file.h"
#include "platform/menu.h"
#include "scene/camera.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/picking.h"
#include "views/scene_views.h"
#include "views/special_lists.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

std::vector<Camera *> CamerasOf(World &world) {
  DynArray<Camera *> cameras;
  world.CollectCameras(cameras);
  return {cameras.begin(), cameras.end()};
}

// How a camera is found again in another tree: by its name (the how-many-th
// camera of that name), else by its place when a camera is there.
struct CameraIdentity {
  std::string name;
  std::size_t ordinal = 0;
  std::optional<TreePath> path;
};

CameraIdentity IdentityOf(const Camera &camera, World &world) {
  CameraIdentity identity{std::string(camera.GetName()), 0,
                          PathOf(camera, world)};
  for (const Camera *other : CamerasOf(world)) {
    if (other == &camera)
      break;
    if (other->GetName() == identity.name)
      ++identity.ordinal;
  }
  return identity;
}

Camera *FindCamera(const CameraIdentity &identity, World &world) {
  std::size_t ordinal = 0;
  for (Camera *camera : CamerasOf(world))
    if (camera->GetName() == identity.name && ordinal++ == identity.ordinal)
      return camera;
  if (!identity.path)
    return nullptr;
  REAL_OBJECT *there = ObjectAt(world, *identity.path);
  return there != nullptr ? there->AsCamera() : nullptr;
}

// Each view that looks through a camera of the old scene looks through the
// same camera of the new one, or through none when it is gone (the view then
// becomes a user view once the camera list is rebuilt).
void RebindViewCameras(Scene &from, World &to) {
  const std::vector<Camera *> cameras = CamerasOf(from.World());
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    Viewport *view = Viewports().Get(slot);
    if (view == nullptr || view->GetCamera() == nullptr)
      continue;
    Camera *match = nullptr;
    for (Camera *camera : cameras)
      if (static_cast<ViewCamera *>(camera) == view->GetCamera())
        match = FindCamera(IdentityOf(*camera, from.World()), to);
    view->SetCamera(match);
  }
}

void RestoreSelection(World &world, const std::vector<TreePath> &paths) {
  SelectionChange change;
  for (const TreePath &path : paths) {
    REAL_OBJECT *object = ObjectAt(world, path);
    if (object != nullptr &&
        std::ranges::find(change.select, object) == change.select.end())
      change.select.push_back(object);
  }
  if (!change.select.empty())
    ApplySelectionChange(TheState().EnsureSelection(), change, Viewports());
}

} // namespace

std::span<const CommandRow> MainCommands::UndoRows() {
  static constexpr CommandRow kRows[] = {
      {kCmdUndo, "&Undo", kRowGrayed,
       Keys(AltKey(platform::KeyBackspace), CtrlKey('z')),
       RunMember<&MainCommands::Undo>, CanUndo},
      {kCmdRedo, "&Redo", kRowGrayed, Keys(CtrlKey('y'), CtrlShiftKey('z')),
       RunMember<&MainCommands::Redo>, CanRedo},
  };
  static_assert(RowsAreComplete(kRows));
  return kRows;
}

void MainCommands::Undo() {
  UndoHistory &history = TheUndoHistory();
  // A drag under way is a change of its own; a dialog still changing the
  // scene comes first.
  EndPendingChange();
  if (ChangeScope::Open() || !history.CanUndo())
    return;
  std::optional<SceneState> target = history.Undo(CaptureSceneState());
  if (!target || !RestoreState(*target))
    history.Clear();
  UndoHistoryChanged();
}

void MainCommands::Redo() {
  UndoHistory &history = TheUndoHistory();
  EndPendingChange();
  if (ChangeScope::Open() || !history.CanRedo())
    return;
  std::optional<SceneState> target = history.Redo(CaptureSceneState());
  if (!target || !RestoreState(*target))
    history.Clear();
  UndoHistoryChanged();
}

bool MainCommands::RestoreState(const SceneState &state) {
  Scene &current = *TheScene();
  SceneLoadResult loaded =
      LoadScene(std::span<const std::uint8_t>(state.bytes), current.FileName);
  // The reader has told the user of a problem.
  if (!loaded.signatureValid || loaded.problem != SceneReadProblem::kNone)
    return false;
  std::unique_ptr<Scene> scene = std::move(loaded.scene);
  // Saving under another name is no change to the scene.
  scene->FileName = current.FileName;
  scene->ExportCamera = current.ExportCamera;
  // The libraries were cut out of the include files of the renderer.
  const bool rendererChanged = scene->Renderer != current.Renderer;
  SelectNone();
  RebindViewCameras(current, scene->World());
  ReplaceScene(std::move(scene));
  Scene &restored = *TheScene();
  RebuildSpecialLists(restored);
  if (restored.ExportCamera >= restored.Cameras.Count())
    restored.ExportCamera = 0;
  if (rendererChanged)
    TheWorkSpace()->Libraries().ReleaseAllLibraries();
  TheSceneViews().ShowWorld(restored.World());
  host_.RepaintViewingArea();
  RestoreSelection(restored.World(), state.selection);
  SendSelectionChanged();
  return true;
}

void MainCommands::UpdateUndoItems() {
  const UndoHistory &history = TheUndoHistory();
  host_.Menu().SetItemText(kCmdUndo, UndoItemText(history.UndoName()));
  host_.Menu().SetItemText(kCmdRedo, RedoItemText(history.RedoName()));
}

} // namespace tav
