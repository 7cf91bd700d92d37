#include "app/main_commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/about_dialog.h"
#include "app/help_topics.h"
#include "app/main_menu.h"
#include "app/mode_palette_actions.h"
#include "app/program_records.h"
#include "app/prompt_strings.h"
#include "app/renderer_mode_dialog.h"
#include "app/scene.h"
#include "app/scene_views.h"
#include "app/selection_menu_states.h"
#include "app/settings.h"
#include "app/simple_text_dialog.h"
#include "app/special_lists.h"
#include "app/state.h"
#include "app/work_space.h"
#include "geometry/symbolic_inversion.h"
#include "manipulation/control.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "platform/window_class.h"
#include "scene/copy_object.h"
#include "scene/object_selection.h"
#include "scene/world.h"

namespace tav {
namespace {

using platform::IdNo;
using platform::IdYes;
using platform::MbIconExclamation;
using platform::MbIconInformation;
using platform::MbIconQuestion;
using platform::MbOk;
using platform::MbYesNo;
using platform::MbYesNoCancel;

constexpr std::string_view kErrorCaption = "Error";

const std::vector<platform::FileFilter> kSceneFilters = {
    {"T.A.V. Files (*.TAV)", "*.tav"}};
const std::vector<platform::FileFilter> kTriangleFilters = {
    {"Polyray Tri-mesh (*.TRI)", "*.tri"},
    {"Generic Raw Triangles (*.RAW)", "*.raw"}};

// The file dialogs start in a directory given without its trailing slash.
std::string WithoutTrailingSlash(std::string directory) {
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  return directory;
}

std::string DirectoryOf(const std::string &path) {
  return std::filesystem::path(path).parent_path().string();
}

// Links the object under the world; null (and the object deleted) when the
// world cannot take it.
REAL_OBJECT *LinkToWorld(std::unique_ptr<REAL_OBJECT> object) {
  World &world = TheScene()->World();
  REAL_OBJECT *raw = object.release();
  world.Link(raw);
  if (!world.Contains(raw)) {
    delete raw;
    return nullptr;
  }
  return raw;
}

bool HoldsSpecials(REAL_OBJECT &object) {
  return object.AsCamera() != nullptr || object.AsLight() != nullptr ||
         object.AsGroup() != nullptr;
}

} // namespace

MainCommands::MainCommands(MainWindowHost &host) : host_(host) {}

MainCommands::~MainCommands() = default;

std::string MainCommands::WindowTitle(std::string_view fileName) {
  std::string title(platform::kAppTitle);
  title += " [";
  title += fileName;
  title += "]";
  return title;
}

void MainCommands::Start() {
  LoadIniSettings();
  fileRequest_ = {};
  fileRequest_.owner = host_.Window();
  scenePath_.clear();
  SetWindowTitle();
  clipboard_.reset();
  if (Scene *scene = TheScene())
    changes_.MarkUnchanged(*scene);
  const auto &messages = platform::AppMessages();
  platform::SendMessage(host_.MessageBar(), messages.mbarUpdateMode);
  platform::SendMessage(host_.MessageBar(), messages.mbarUpdateWorkingPlane);
  platform::SendMessage(host_.MessageBar(), messages.mbarUpdateFlags);
  SendSelectionChanged();
}

void MainCommands::ExecuteAccelerator(int command) {
  // As with the menu, a grayed command cannot be given by its key.
  if (MainMenuHasCommand(command) && !host_.Menu().IsItemEnabled(command))
    return;
  Execute(command);
}

void MainCommands::Execute(int command) {
  if (TheScene() == nullptr)
    return;
  switch (command) {
  case kCmdNew:
    New();
    break;
  case kCmdOpen:
    Open();
    break;
  case kCmdSave:
    Save();
    break;
  case kCmdSaveAs:
    SaveAs();
    break;
  case kCmdImport:
    Import();
    break;
  case kCmdExport:
    Export();
    break;
  case kCmdExit:
    host_.Close();
    break;
  case kCmdCut:
    Cut();
    break;
  case kCmdCopy:
    Copy();
    break;
  case kCmdPaste:
    Paste();
    break;
  case kCmdDelete:
    Delete();
    break;
  case kCmdSelectObject:
    SelectObjects(State::kPickObject, prompt::kSelectObject);
    break;
  case kCmdSelectParent:
    SelectObjects(State::kPickParent, prompt::kSelectParent);
    break;
  case kCmdSeparate:
    CheckPair(kCmdSeparate, kCmdCompound);
    break;
  case kCmdCompound:
    CheckPair(kCmdCompound, kCmdSeparate);
    break;
  case kCmdCrossing:
    CheckPair(kCmdCrossing, kCmdWindowFence);
    break;
  case kCmdWindowFence:
    CheckPair(kCmdWindowFence, kCmdCrossing);
    break;
  case kCmdSelectNone:
    SelectNone();
    break;
  case kCmdViewPan:
    PressPaletteButton(kPanButton);
    break;
  case kCmdViewZoom:
    PressPaletteButton(kZoomButton);
    break;
  case kCmdViewRotate:
    PressPaletteButton(kRotateButton);
    break;
  case kCmdPlaneFront:
    PressPaletteButton(kFrontPlaneButton);
    break;
  case kCmdPlaneRight:
    PressPaletteButton(kRightPlaneButton);
    break;
  case kCmdPlaneTop:
    PressPaletteButton(kTopPlaneButton);
    break;
  case kCmdSymbolicInversion:
    SwitchSymbolicInversion();
    break;
  case kCmdBackgroundWhite:
    SetBackground(false);
    break;
  case kCmdBackgroundBlack:
    SetBackground(true);
    break;
  case kCmdSnap:
  case kCmdGrid:
  case kCmdUniformScale:
    ToggleSwitch(command);
    break;
  case kCmdSetCenter:
    StartSetCenter();
    break;
  case kCmdResetLcs:
    ResetLcs();
    break;
  case kCmdMirror:
    Mirror();
    break;
  case kCmdSaveSettings:
    if (!SaveRenderDefaults())
      platform::MessageBox(host_.Window(),
                           "The render defaults could not be written to "
                           "TAV.INI.",
                           platform::kAppTitle, MbOk | MbIconExclamation);
    break;
  case kCmdIncludeFiles:
    EditIncludeText(host_.Window(), *TheScene());
    break;
  case kCmdRendererMode:
    RunRendererModeDialog(host_.Window(), *TheScene(), *TheWorkSpace());
    break;
  case kCmdHelpIndex:
    platform::ShowHelp(platform::kHelpFile);
    break;
  case kCmdHelpAccelerators:
    platform::ShowHelp(platform::kHelpFile, "Accelerators");
    break;
  case kCmdUsingHelp:
    platform::ShowHelp(kUsingHelpFile);
    break;
  case kCmdAbout:
    RunAboutDialog(host_.Window());
    break;
  // Directories, Render, the settings dialogs and the hierarchy view come
  // with their dialogs; Undo, Find, Replace and the other grayed items have
  // no function.
  default:
    break;
  }
}

void MainCommands::SendSelectionChanged() {
  platform::SendMessage(host_.Window(),
                        platform::AppMessages().selectionChanged);
}

void MainCommands::PostToMessageBar(unsigned message, platform::WParam wParam) {
  platform::PostMessage(host_.MessageBar(), message, wParam);
}

void MainCommands::OnSelectionChanged() {
  ApplySelectionMenuStates(host_.Menu(),
                           SelectionMenuStatesFor(TheState().Selection()));
  platform::PostMessage(host_.Toolbox(),
                        platform::AppMessages().selectionChanged);
}

void MainCommands::OnVectorFound(const Vector3 &point) {
  switch (TheState().PendingCommand) {
  case kCmdPaste:
    PasteAt(point);
    break;
  case kCmdSetCenter:
    SetCenterAt(point);
    break;
  default:
    break;
  }
}

bool MainCommands::SceneModified() const {
  const Scene *scene = TheScene();
  return scene != nullptr && changes_.Changed(*scene);
}

bool MainCommands::ConfirmClose() {
  if (!SceneModified())
    return true;
  const std::string question = "Save changes to " + TheScene()->FileName + " ?";
  switch (platform::MessageBox(host_.Window(), question, platform::kAppTitle,
                               MbYesNoCancel | MbIconQuestion)) {
  case IdYes:
    return Save();
  case IdNo:
    return true;
  default:
    return false;
  }
}

void MainCommands::OnDestroy() {
  clipboard_.reset();
  SelectNone();
}

void MainCommands::SetWindowTitle() {
  if (const Scene *scene = TheScene())
    host_.SetTitle(WindowTitle(scene->FileName));
}

void MainCommands::ShowNotAvailable(std::string_view text) {
  platform::MessageBox(host_.Window(), text, platform::kAppTitle,
                       MbOk | MbIconInformation);
}

// The path and, on a second line, why the system refused it (errno as the
// failed call left it).
std::string MainCommands::WithSystemReason(const std::string &path) {
  const int error = errno;
  return error == 0 ? path : path + "\n\r" + std::strerror(error);
}

void MainCommands::ReportFileError(std::string_view text,
                                   const std::string &path) {
  platform::MessageBox(host_.Window(), std::string(text) + path, kErrorCaption,
                       MbOk | MbIconExclamation);
}

// File commands.

void MainCommands::New() {
  Scene &scene = *TheScene();
  if (scene.World().ChildCount() > 0 &&
      platform::MessageBox(
          host_.Window(),
          "This will destroy the scene currently in memory, continue ?", "New",
          MbYesNo | MbIconQuestion) != IdYes)
    return;
  SelectNone();
  TheSceneViews().DetachCameras();
  ReplaceScene(nullptr);
  scenePath_.clear();
  TheSceneViews().ShowWorld(TheScene()->World());
  host_.RepaintViewingArea();
  SetWindowTitle();
  RebuildSpecialLists(*TheScene());
  TheWorkSpace()->Libraries().ReleaseAllLibraries();
  changes_.MarkUnchanged(*TheScene());
}

void MainCommands::Open() {
  SceneFileIo &io = TheSceneFileIo();
  if (!io.CanLoad()) {
    ShowNotAvailable(kLoadNotAvailable);
    return;
  }
  if (TheScene()->World().ChildCount() > 0 &&
      platform::MessageBox(
          host_.Window(),
          "This will overwrite the scene currently in memory, continue ?",
          "Open File", MbYesNo) != IdYes)
    return;
  fileRequest_.owner = host_.Window();
  fileRequest_.filters = kSceneFilters;
  fileRequest_.filterIndex = 1;
  fileRequest_.initialDirectory =
      WithoutTrailingSlash(TheWorkSpace()->ScenesDirectory());
  fileRequest_.fileName.clear();
  fileRequest_.defaultExtension = "tav";
  fileRequest_.flags = platform::OfnHideReadOnly | platform::OfnPathMustExist |
                       platform::OfnFileMustExist;
  std::optional<platform::FileDialogResult> chosen =
      platform::GetOpenFileName(fileRequest_);
  if (!chosen)
    return;
  OpenPath(chosen->path, chosen->fileTitle);
}

void MainCommands::OpenPath(const std::string &path,
                            const std::string &fileTitle) {
  SceneFileIo &io = TheSceneFileIo();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportFileError("Could not open this file: ", WithSystemReason(path));
    return;
  }
  std::string error;
  std::unique_ptr<Scene> loaded = io.Load(in, fileTitle, error);
  if (!loaded) {
    ReportFileError("Could not read this file: ",
                    error.empty() ? path : path + "\n\r" + error);
    return;
  }
  scenePath_ = path;
  TheWorkSpace()->Libraries().ReleaseAllLibraries();
  SelectNone();
  TheSceneViews().DetachCameras();
  ReplaceScene(std::move(loaded));
  Scene &scene = *TheScene();
  scene.FileName = fileTitle;
  RebuildSpecialLists(scene);
  TheSceneViews().ShowWorld(scene.World());
  host_.RepaintViewingArea();
  SetWindowTitle();
  changes_.MarkUnchanged(scene);
}

bool MainCommands::Save() {
  Scene &scene = *TheScene();
  if (scene.FileName == Scene::kUnnamedFileName || scenePath_.empty())
    return SaveAs();
  if (!TheSceneFileIo().CanSave()) {
    ShowNotAvailable(kSaveNotAvailable);
    return false;
  }
  if (!WriteSceneTo(scenePath_))
    return false;
  changes_.MarkUnchanged(scene);
  return true;
}

bool MainCommands::SaveAs() {
  if (!TheSceneFileIo().CanSave()) {
    ShowNotAvailable(kSaveNotAvailable);
    return false;
  }
  Scene &scene = *TheScene();
  fileRequest_.owner = host_.Window();
  fileRequest_.filters = kSceneFilters;
  fileRequest_.filterIndex = 1;
  fileRequest_.initialDirectory =
      WithoutTrailingSlash(TheWorkSpace()->ScenesDirectory());
  fileRequest_.fileName = scene.FileName;
  fileRequest_.defaultExtension = "tav";
  fileRequest_.flags = platform::OfnHideReadOnly |
                       platform::OfnOverwritePrompt |
                       platform::OfnPathMustExist;
  std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(fileRequest_);
  if (!chosen || !WriteSceneTo(chosen->path))
    return false;
  scenePath_ = chosen->path;
  scene.FileName = chosen->fileTitle;
  SetWindowTitle();
  changes_.MarkUnchanged(scene);
  return true;
}

// The scene is written to a file beside the target and moved over it only
// when complete, so that a failed save never leaves the old file cut short.
bool MainCommands::WriteSceneTo(const std::string &path) {
  std::ostringstream bytes(std::ios::binary);
  std::string error;
  if (!TheSceneFileIo().Save(*TheScene(), bytes, error)) {
    ReportFileError("Could not write this file: ",
                    error.empty() ? path : path + "\n\r" + error);
    return false;
  }
  const std::string temporary = path + ".saving";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      ReportFileError("Could not open this file: ", WithSystemReason(path));
      return false;
    }
    const std::string data = std::move(bytes).str();
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      ReportFileError("Could not write this file: ", path);
      return false;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    ReportFileError("Could not write this file: ",
                    path + "\n\r" + renameError.message());
    return false;
  }
  return true;
}

void MainCommands::Import() {
  SceneFileIo &io = TheSceneFileIo();
  if (!io.CanImportMesh()) {
    ShowNotAvailable(kImportNotAvailable);
    return;
  }
  // The dialog starts where the previous one ended.
  fileRequest_.owner = host_.Window();
  fileRequest_.filters = kTriangleFilters;
  fileRequest_.filterIndex = 1;
  fileRequest_.fileName.clear();
  fileRequest_.defaultExtension = "tri";
  fileRequest_.flags = platform::OfnHideReadOnly | platform::OfnPathMustExist |
                       platform::OfnFileMustExist;
  std::optional<platform::FileDialogResult> chosen =
      platform::GetOpenFileName(fileRequest_);
  if (!chosen)
    return;
  fileRequest_.initialDirectory = DirectoryOf(chosen->path);
  std::ifstream in(chosen->path);
  if (!in) {
    ReportFileError("Could not open this file: ",
                    WithSystemReason(chosen->path));
    return;
  }
  std::string error;
  std::unique_ptr<REAL_OBJECT> mesh =
      io.ImportMesh(in, chosen->fileTitle, error);
  if (!mesh) {
    ReportFileError("Could not read this file: ",
                    error.empty() ? chosen->path
                                  : chosen->path + "\n\r" + error);
    return;
  }
  if (REAL_OBJECT *linked = LinkToWorld(std::move(mesh)))
    TheSceneViews().DrawObject(*linked);
}

void MainCommands::Export() {
  SceneFileIo &io = TheSceneFileIo();
  if (!io.CanExport()) {
    ShowNotAvailable(kExportNotAvailable);
    return;
  }
  std::string title;
  if (io.Export(*TheScene(), title))
    io.WriteRenderBatch(*TheScene(), title);
}

// Edit commands.

void MainCommands::Cut() {
  // The object leaves the scene only when it is safe on the clipboard.
  Copy();
  ObjectSelection *selection = TheState().Selection();
  if (clipboard_ && selection != nullptr && selection->ChildCount() == 1)
    Delete();
}

void MainCommands::Copy() {
  ObjectSelection *selection = TheState().Selection();
  if (selection == nullptr || selection->ChildCount() != 1)
    return;
  clipboard_.reset();
  host_.Menu().EnableItem(kCmdPaste, false);
  clipboard_ = CopyObject(*selection->Child(0));
  if (!clipboard_) {
    platform::MessageBox(host_.Window(), "This object can not be copied.",
                         platform::kAppTitle, MbOk | MbIconInformation);
    return;
  }
  clipboard_->SetControlsShown(false);
  host_.Menu().EnableItem(kCmdPaste, true);
}

// The next click in a viewport picks a point for the command; the mode
// stays in force until another command replaces it.
void MainCommands::RequestPointPick(int command, unsigned promptId) {
  State &state = TheState();
  state.InteractionMode = State::kSelectMode;
  state.PickKind = State::kPickPoint;
  state.PointPickRequester = host_.Window();
  state.PendingCommand = static_cast<std::uint16_t>(command);
  const auto &messages = platform::AppMessages();
  PostToMessageBar(messages.mbarSetString, promptId);
  PostToMessageBar(messages.mbarUpdateMode);
}

void MainCommands::Paste() {
  if (!clipboard_) {
    platform::MessageBox(host_.Window(),
                         "Invalid copy detected, please contact author",
                         kErrorCaption, MbOk | MbIconExclamation);
    return;
  }
  RequestPointPick(kCmdPaste, prompt::kPaste);
}

void MainCommands::PasteAt(const Vector3 &point) {
  if (!clipboard_)
    return;
  std::unique_ptr<REAL_OBJECT> copy = CopyObject(*clipboard_);
  if (!copy)
    return;
  if (CONTROL *position = copy->GetControl(kPositionControlSlot))
    position->MoveTo(point);
  REAL_OBJECT *pasted = LinkToWorld(std::move(copy));
  if (pasted == nullptr)
    return;
  if (HoldsSpecials(*pasted))
    RebuildSpecialLists(*TheScene());
  TheSceneViews().DrawObject(*pasted);
}

void MainCommands::Delete() {
  State &state = TheState();
  ObjectSelection *selection = state.Selection();
  if (selection == nullptr || selection->ChildCount() == 0)
    return;
  if (platform::MessageBox(
          host_.Window(),
          "Are you sure you want to delete the selected object(s) ?",
          platform::kAppTitle, MbYesNo) != IdYes)
    return;
  TheSceneViews().EraseSelection(*selection);
  selection->DestroyControls();
  // The selection forgets its members before they go, so that it never
  // points at a deleted object.
  const DynArray<REAL_OBJECT *> members(selection->Children());
  selection->ClearSelection();
  Scene &scene = *TheScene();
  for (REAL_OBJECT *member : members) {
    GROUP *parent = member->GetParent();
    if (parent == nullptr) {
      platform::MessageBox(host_.Window(),
                           "Can't delete the world object. Skipped.",
                           kErrorCaption, MbOk | MbIconExclamation);
      continue;
    }
    ForgetSpecial(scene, *member);
    parent->Unlink(member);
    delete member;
  }
  state.DeleteSelection();
  SendSelectionChanged();
}

// Select commands.

void MainCommands::SelectObjects(std::int16_t pickKind, unsigned promptNumber) {
  host_.TakeFocus();
  State &state = TheState();
  state.InteractionMode = State::kSelectMode;
  state.PickKind = pickKind;
  state.ObjectPickRequester = host_.Window();
  const auto &messages = platform::AppMessages();
  PostToMessageBar(messages.mbarSetString, promptNumber);
  PostToMessageBar(messages.mbarUpdateMode);
}

void MainCommands::SelectNone() {
  State &state = TheState();
  if (ObjectSelection *selection = state.Selection()) {
    TheSceneViews().EraseSelection(*selection);
    selection->DestroyControls();
    selection->HideControls();
    TheSceneViews().DrawNormally(*selection);
    selection->ClearSelection();
    state.DeleteSelection();
  }
  SendSelectionChanged();
}

void MainCommands::CheckPair(int chosen, int other) {
  host_.Menu().CheckItem(chosen, true);
  host_.Menu().CheckItem(other, false);
}

// Tools and settings.

void MainCommands::PressPaletteButton(int button) {
  if (!host_.PressModePaletteButton(button))
    PressModePaletteButton(button, host_.MessageBar());
}

void MainCommands::ToggleSwitch(int command) {
  State &state = TheState();
  bool &flag = command == kCmdSnap   ? state.SnapOn
               : command == kCmdGrid ? state.GridOn
                                     : state.UniformScaleOn;
  flag = !flag;
  host_.Menu().CheckItem(command, flag);
  if (command == kCmdGrid)
    host_.RepaintViewingArea();
  PostToMessageBar(platform::AppMessages().mbarUpdateFlags);
}

void MainCommands::SetBackground(bool black) {
  const platform::StockBrush brush =
      black ? platform::StockBrush::Black : platform::StockBrush::White;
  Settings &settings = *TheSettings();
  settings.Background = brush;
  settings.PublishDisplaySettings();
  platform::SetClassBackground("Viewport", brush);
  host_.RepaintViewingArea();
}

void MainCommands::SwitchSymbolicInversion() {
  const bool on = !SymbolicMatrixInversion();
  SetSymbolicMatrixInversion(on);
  platform::MessageBox(host_.Window(),
                       std::string("Symbolic matrix inversion is now ") +
                           (on ? "On" : "Off"),
                       platform::kAppTitle, MbOk);
}

void MainCommands::StartSetCenter() {
  if (!SelectionMenuStatesFor(TheState().Selection()).setCenter)
    return;
  RequestPointPick(kCmdSetCenter, prompt::kSetCenter);
}

void MainCommands::SetCenterAt(const Vector3 &point) {
  ObjectSelection *selection = TheState().Selection();
  // The selection may have changed since the pick began; only objects with
  // a free Lcs can take a new origin.
  if (selection == nullptr || !selection->HasFreeLcs())
    return;
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children())
    member->SetOrigin(point);
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

void MainCommands::ResetLcs() {
  ObjectSelection *selection = TheState().Selection();
  if (!SelectionMenuStatesFor(selection).resetLcs)
    return;
  if (platform::MessageBox(host_.Window(),
                           "Are you sure you want to reset this object's Local "
                           "Coordinate System ?\n\rThis operation can not be "
                           "undone.",
                           "Reset LCS", MbYesNo) != IdYes)
    return;
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children())
    member->ResetTransform();
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

void MainCommands::Mirror() {
  State &state = TheState();
  ObjectSelection *selection = state.Selection();
  if (selection == nullptr || selection->ChildCount() == 0)
    return;
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children()) {
    const Matrix4 frame =
        state.MirrorFrame == State::kMirrorInWorld ? Matrix4::Identity()
        : state.MirrorFrame == State::kMirrorInWorkingPlane ? state.WorkingPlane
                                                            : member->GetLcs();
    member->Mirror(frame, state.WorkingPlaneAxis);
  }
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

} // namespace tav
