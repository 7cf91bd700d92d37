#include "app/main_commands.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/about_dialog.h"
#include "app/detail_dialogs.h"
#include "app/directories_dialog.h"
#include "app/evaluation_changes.h"
#include "app/general_settings_dialog.h"
#include "app/help_topics.h"
#include "hierarchy/hierarchy_view.h"
#include "app/main_menu.h"
#include "app/mode_palette.h"
#include "views/object_properties.h"
#include "document/program_records.h"
#include "app/prompt_strings.h"
#include "render/render_dialog.h"
#include "render/renderer_mode_dialog.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "views/scene_views.h"
#include "document/settings.h"
#include "app/settings_commands.h"
#include "app/simple_text_dialog.h"
#include "views/special_lists.h"
#include "document/state.h"
#include "document/work_space.h"
#include "geometry/symbolic_inversion.h"
#include "manipulation/control.h"
#include "persistence/scene_file.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "platform/safe_read.h"
#include "platform/safe_write.h"
#include "platform/window_class.h"
#include "scene/copy_object.h"
#include "scene/group_nesting.h"
#include "scene/object_selection.h"
#include "scene/selection.h"
#include "scene/triangle_file_reader.h"
#include "scene/world.h"

namespace tav {
namespace {

using platform::IdDiscard;
using platform::IdSave;
using platform::IdYes;
using platform::MbIconExclamation;
using platform::MbIconInformation;
using platform::MbIconQuestion;
using platform::MbOk;
using platform::MbSaveDiscardCancel;
using platform::MbYesNo;

constexpr std::string_view kErrorCaption = "Error";

const platform::FileFilter kSceneFilters[] = {
    {"T.A.V. Files (*.TAV)", "*.tav"}};
const platform::FileFilter kTriangleFilters[] = {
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
// world cannot take it: it is full, or the object's groups would nest deeper
// than a tree may.
REAL_OBJECT *LinkToWorld(std::unique_ptr<REAL_OBJECT> object) {
  World &world = TheScene()->World();
  if (!CanNestUnder(world, *object)) {
    platform::MessageBox(platform::MainWindow(),
                         "The object \"" + std::string(object->GetName()) +
                             "\" holds groups nested too deep to be placed "
                             "in the scene.",
                         kErrorCaption,
                         platform::MbOk | platform::MbIconExclamation);
    return nullptr;
  }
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

// When the commands on the selection are enabled. Set Center and Reset LCS
// need a selection whose every member has a free Lcs (primitives have a
// fixed one); Mirror and Delete at least one member; Copy and Cut exactly
// one.
bool AnySelected(const CommandContext &context) {
  return context.selection != nullptr && context.selection->ChildCount() > 0;
}

bool OneSelected(const CommandContext &context) {
  return context.selection != nullptr && context.selection->ChildCount() == 1;
}

bool AllSelectedHaveFreeLcs(const CommandContext &context) {
  return AnySelected(context) && context.selection->HasFreeLcs();
}

bool ClipboardHeld(const CommandContext &context) {
  return context.clipboardHeld;
}

bool CanUndo(const CommandContext &context) { return context.canUndo; }

bool CanRedo(const CommandContext &context) { return context.canRedo; }

// An object's name on the message bar stays that of the selection's one
// member through undo, renames and every other change.
void ShowSelectionName(platform::MessageTarget *messageBar) {
  const ObjectSelection *selection = TheState().Selection();
  REAL_OBJECT *member = selection != nullptr && selection->ChildCount() == 1
                            ? selection->Child(0)
                            : nullptr;
  // Sent, not posted: the member may be deleted before a posted one came.
  platform::SendMessage(messageBar, platform::AppMessages().mbarShowObjectName,
                        platform::kMbarNameOfSelection,
                        platform::ToLParam(member));
}

} // namespace

MainCommands::MainCommands(MainWindowHost &host) : host_(host) {}

MainCommands::~MainCommands() { SetUndoListener(nullptr); }

std::string MainCommands::WindowTitle(std::string_view fileName,
                                      bool modified) {
  std::string title(platform::kAppTitle);
  title += " [";
  title += fileName;
  title += "]";
  if (modified)
    title += " *";
  return title;
}

void MainCommands::Start() {
  LoadIniSettings();
  fileRequest_ = {};
  fileRequest_.owner = host_.Window();
  scenePath_.clear();
  clipboard_.reset();
  if (Scene *scene = TheScene())
    changes_.MarkUnchanged(*scene);
  title_.clear();
  SetWindowTitle();
  recent_ = RecentScenes::Read();
  UpdateRecentItems();
  // Every change the history records, undoes or redoes may add or take away
  // the title's mark of unsaved changes.
  SetUndoListener([this] {
    UpdateCommandStates();
    SetWindowTitle();
  });
  ClearUndoHistory();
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

// The commands in menu order, then those that only keys give; Find, Replace
// and the other grayed items have no function.
std::span<const MainCommandEntry> MainCommands::CommandTable() {
  using C = MainCommands &;
  static constexpr MainCommandEntry kTable[] = {
      // File.
      {kCmdNew, [](C c) { c.New(); }},
      {kCmdOpen, [](C c) { c.Open(); }},
      {kCmdSave, [](C c) { c.Save(); }},
      {kCmdSaveAs, [](C c) { c.SaveAs(); }},
      {kCmdImport, [](C c) { c.Import(); }},
      {kCmdExport, [](C c) { c.Export(); }},
      {kCmdDirectories,
       [](C c) {
         RunDirectoriesDialog(c.host_.Window(), TheWorkSpace()->Renderers(),
                              TheScene()->Renderer);
       }},
      {kCmdExit, [](C c) { c.host_.Close(); }},
      // Edit.
      {kCmdUndo, [](C c) { c.Undo(); }, CanUndo},
      {kCmdRedo, [](C c) { c.Redo(); }, CanRedo},
      {kCmdCut, [](C c) { c.Cut(); }, OneSelected},
      {kCmdCopy, [](C c) { c.Copy(); }, OneSelected},
      {kCmdPaste, [](C c) { c.Paste(); }, ClipboardHeld},
      {kCmdDelete, [](C c) { c.Delete(); }, AnySelected},
      // Select.
      {kCmdSelectParent,
       [](C c) { c.SelectObjects(State::kPickParent, prompt::kSelectParent); }},
      {kCmdSelectObject,
       [](C c) { c.SelectObjects(State::kPickObject, prompt::kSelectObject); }},
      {kCmdCompound, [](C c) { c.CheckPair(kCmdCompound, kCmdSeparate); }},
      {kCmdSeparate, [](C c) { c.CheckPair(kCmdSeparate, kCmdCompound); }},
      {kCmdCrossing, [](C c) { c.CheckPair(kCmdCrossing, kCmdWindowFence); }},
      {kCmdWindowFence,
       [](C c) { c.CheckPair(kCmdWindowFence, kCmdCrossing); }},
      {kCmdSelectNone, [](C c) { c.SelectNone(); }},
      // Scene.
      {kCmdRendererMode,
       [](C c) {
         ChangeScope change("Renderer Mode");
         RunRendererModeDialog(c.host_.Window(), *TheScene(), *TheWorkSpace());
       }},
      {kCmdIncludeFiles,
       [](C c) {
         ChangeScope change("Include Files");
         EditIncludeText(c.host_.Window(), *TheScene());
       }},
      {kCmdRender,
       [](C c) {
         ChangeScope change("Render Settings");
         RunRenderDialog(c.host_.Window(), *TheScene(), *TheWorkSpace());
       }},
      // Settings.
      {kCmdBackgroundWhite, [](C c) { c.SetBackground(false); }},
      {kCmdBackgroundBlack, [](C c) { c.SetBackground(true); }},
      {kCmdGridSnapSize, [](C c) { GridAndSnapSizeCommand(c.host_); }},
      {kCmdDragDetail,
       [](C c) {
         RunObjectDraggingDetailDialog(c.host_.Window(), *TheSettings());
       }},
      {kCmdViewChangeDetail,
       [](C c) {
         RunViewportChangeDetailDialog(c.host_.Window(), *TheSettings());
       }},
      {kCmdShowObjects, [](C c) { ShowObjectsCommand(c.host_); }},
      {kCmdManipulators, [](C c) { ManipulatorSettingsCommand(c.host_); }},
      {kCmdGeneralSettings,
       [](C c) { RunGeneralSettingsDialog(c.host_.Window()); }},
      {kCmdSaveSettings, [](C c) { c.SaveSettings(); }},
      // Tools.
      {kCmdShowHierarchy,
       [](C c) {
         ShowHierarchy(c.host_.Window(), TheScene()->World(), TheState());
       }},
      {kCmdUniformScale, [](C c) { c.ToggleSwitch(kCmdUniformScale); }},
      {kCmdSnap, [](C c) { c.ToggleSwitch(kCmdSnap); }},
      {kCmdGrid, [](C c) { c.ToggleSwitch(kCmdGrid); }},
      {kCmdPlaneTop, [](C c) { c.PressPaletteButton(kTopPlaneButton); }},
      {kCmdPlaneFront, [](C c) { c.PressPaletteButton(kFrontPlaneButton); }},
      {kCmdPlaneRight, [](C c) { c.PressPaletteButton(kRightPlaneButton); }},
      {kCmdSetCenter, [](C c) { c.StartSetCenter(); }, AllSelectedHaveFreeLcs},
      {kCmdResetLcs, [](C c) { c.ResetLcs(); }, AllSelectedHaveFreeLcs},
      {kCmdMirror, [](C c) { c.Mirror(); }, AnySelected},
      // Help.
      {kCmdHelpIndex, [](C) { platform::ShowHelp(platform::kHelpFile); }},
      {kCmdHelpAccelerators,
       [](C) { platform::ShowHelp(platform::kHelpFile, "Accelerators"); }},
      {kCmdUsingHelp, [](C) { platform::ShowHelp(kUsingHelpFile); }},
      {kCmdAbout, [](C c) { RunAboutDialog(c.host_.Window()); }},
      // Keys only.
      {kCmdViewPan, [](C c) { c.PressPaletteButton(kPanButton); }},
      {kCmdViewZoom, [](C c) { c.PressPaletteButton(kZoomButton); }},
      {kCmdViewRotate, [](C c) { c.PressPaletteButton(kRotateButton); }},
      {kCmdSymbolicInversion, [](C c) { c.SwitchSymbolicInversion(); }},
      {kCmdObjectProperties, [](C) { OpenSelectionProperties(); }},
  };
  return kTable;
}

const MainCommandEntry *MainCommands::FindCommand(int command) {
  for (const MainCommandEntry &entry : CommandTable())
    if (entry.id == command)
      return &entry;
  return nullptr;
}

void MainCommands::Execute(int command) {
  if (TheScene() == nullptr)
    return;
  if (command >= kCmdRecentScene1 && command <= kCmdRecentSceneLast) {
    OpenRecent(static_cast<std::size_t>(command - kCmdRecentScene1));
    return;
  }
  if (const MainCommandEntry *entry = FindCommand(command))
    entry->run(*this);
  else
    ShowNotAvailableYet();
}

CommandContext MainCommands::Context() const {
  const UndoHistory &history = TheUndoHistory();
  return {TheState().Selection(), clipboard_ != nullptr, history.CanUndo(),
          history.CanRedo()};
}

void MainCommands::UpdateCommandStates() {
  const CommandContext context = Context();
  for (const MainCommandEntry &entry : CommandTable())
    if (entry.enabled != nullptr)
      host_.Menu().EnableItem(entry.id, entry.enabled(context));
  UpdateUndoItems();
  // Called after every change and selection change.
  ShowSelectionName(host_.MessageBar());
}

void MainCommands::SendSelectionChanged() {
  platform::SendMessage(host_.Window(),
                        platform::AppMessages().selectionChanged);
}

void MainCommands::PostToMessageBar(unsigned message, platform::WParam wParam) {
  platform::PostMessage(host_.MessageBar(), message, wParam);
}

void MainCommands::OnSelectionChanged() {
  UpdateCommandStates();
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
  return MayReplaceScene(platform::kAppTitle);
}

void MainCommands::OnDestroy() {
  clipboard_.reset();
  SelectNone();
}

void MainCommands::SetWindowTitle() {
  const Scene *scene = TheScene();
  if (scene == nullptr)
    return;
  std::string title = WindowTitle(scene->FileName, SceneModified());
  if (title != title_) {
    title_ = std::move(title);
    host_.SetTitle(title_);
  }
}

// The dialogs of some menu items are still to come.
void MainCommands::ShowNotAvailableYet() {
  platform::MessageBox(host_.Window(), "This command is not available yet.",
                       platform::kAppTitle, MbOk | MbIconInformation);
}

void MainCommands::ReportFileError(std::string_view text,
                                   const std::string &path) {
  platform::MessageBox(host_.Window(), std::string(text) + path, kErrorCaption,
                       MbOk | MbIconExclamation);
}

// File commands.

// One of the File commands' dialogs, all on the one shared request. A dialog
// that does not start in the scenes directory starts in the request's
// directory and leaves there the one it ended in.
struct MainCommands::FileDialog {
  platform::FileDialogKind kind;
  std::span<const platform::FileFilter> filters;
  std::string_view defaultExtension;
  unsigned flags;
  bool startsInScenesDirectory;
};

namespace {

using platform::FileDialogKind;

constexpr unsigned kOpenFlags = platform::OfnHideReadOnly |
                                platform::OfnPathMustExist |
                                platform::OfnFileMustExist;

} // namespace

std::optional<platform::FileDialogResult>
MainCommands::AskForFile(const FileDialog &dialog, std::string proposedName) {
  fileRequest_.owner = host_.Window();
  fileRequest_.filters.assign(dialog.filters.begin(), dialog.filters.end());
  fileRequest_.filterIndex = 1;
  if (dialog.startsInScenesDirectory)
    fileRequest_.initialDirectory =
        WithoutTrailingSlash(TheWorkSpace()->ScenesDirectory());
  fileRequest_.fileName = std::move(proposedName);
  fileRequest_.defaultExtension = dialog.defaultExtension;
  fileRequest_.flags = dialog.flags;
  std::optional<platform::FileDialogResult> chosen =
      dialog.kind == FileDialogKind::Open
          ? platform::GetOpenFileName(fileRequest_)
          : platform::GetSaveFileName(fileRequest_);
  if (chosen && !dialog.startsInScenesDirectory)
    fileRequest_.initialDirectory = DirectoryOf(chosen->path);
  return chosen;
}

void MainCommands::New() {
  if (!MayReplaceScene("New"))
    return;
  SelectNone();
  TheSceneViews().DetachCameras();
  ReplaceScene(nullptr);
  scenePath_.clear();
  TheSceneViews().ShowWorld(TheScene()->World());
  host_.RepaintViewingArea();
  RebuildSpecialLists(*TheScene());
  TheWorkSpace()->Libraries().ReleaseAllLibraries();
  changes_.MarkUnchanged(*TheScene());
  SetWindowTitle();
  ClearUndoHistory();
}

void MainCommands::Open() {
  if (!MayReplaceScene("Open File"))
    return;
  static constexpr FileDialog kOpenScene{FileDialogKind::Open, kSceneFilters,
                                         "tav", kOpenFlags, true};
  if (std::optional<platform::FileDialogResult> chosen =
          AskForFile(kOpenScene, {}))
    OpenPath(chosen->path, chosen->fileTitle);
}

bool MainCommands::MayReplaceScene(std::string_view caption) {
  // A scene without unsaved changes loses nothing.
  if (!SceneModified())
    return true;
  const std::string question = "Save changes to " + TheScene()->FileName + " ?";
  switch (platform::MessageBox(host_.Window(), question, caption,
                               MbSaveDiscardCancel | MbIconQuestion)) {
  case IdSave:
    return Save();
  case IdDiscard:
    return true;
  default:
    return false;
  }
}

void MainCommands::OpenNamed(const std::string &path) {
  if (MayReplaceScene("Open File"))
    OpenPath(path, std::filesystem::path(path).filename().string());
}

void MainCommands::OpenRecent(std::size_t index) {
  if (index >= recent_.Paths().size())
    return;
  const std::string path = recent_.Paths()[index];
  std::error_code error;
  const bool found = std::filesystem::exists(path, error);
  if (!found && !error) {
    platform::MessageBox(host_.Window(),
                         "The scene file " + path +
                             " is no longer there. It is taken off the list "
                             "of recent scenes.",
                         "Open File", MbOk | MbIconExclamation);
    recent_.Remove(path);
    (void)recent_.Write();
    UpdateRecentItems();
    return;
  }
  // Any other trouble with the file is the open's to report.
  if (MayReplaceScene("Open File"))
    OpenPath(path, std::filesystem::path(path).filename().string());
}

void MainCommands::NoteRecentScene(const std::string &path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  recent_.Add(error ? path : absolute.lexically_normal().string());
  // A list that cannot be kept is no reason to fail the open or the save.
  (void)recent_.Write();
  UpdateRecentItems();
}

void MainCommands::UpdateRecentItems() {
  platform::Menu &menu = host_.Menu();
  for (int command = kCmdRecentScene1; command <= kCmdRecentSceneLast;
       ++command)
    menu.RemoveItem(command);
  menu.RemoveItem(kCmdRecentScenesAbove);
  menu.RemoveItem(kCmdRecentScenesBelow);
  const std::vector<std::string> &paths = recent_.Paths();
  if (paths.empty())
    return;
  menu.InsertItem(kCmdExit, {{}, kCmdRecentScenesAbove, platform::MfSeparator});
  for (std::size_t i = 0; i < paths.size(); ++i)
    menu.InsertItem(kCmdExit, {RecentScenes::ItemText(i, paths[i]),
                               kCmdRecentScene1 + static_cast<int>(i)});
  menu.InsertItem(kCmdExit, {{}, kCmdRecentScenesBelow, platform::MfSeparator});
}

void MainCommands::OpenPath(const std::string &path,
                            const std::string &fileTitle) {
  SceneFileIo &io = TheSceneFileIo();
  platform::SafeReadStream in(path, kSceneFileReadRules);
  if (!in.Status()) {
    ReportFileError({}, in.Status().Message());
    return;
  }
  SceneFileIo::Loaded loaded = io.Load(in, fileTitle);
  // A file that grew beyond the limit, or failed, while it was read: what
  // was read of it is not the file.
  if (!in.Status()) {
    ReportFileError({}, in.Status().Message());
    return;
  }
  // A file of another kind would become an empty scene that the next Save
  // writes over it; the current scene stays instead.
  if (loaded.notSceneFile) {
    platform::MessageBox(host_.Window(), path + " is not a TAV scene file.",
                         kErrorCaption, MbOk | MbIconExclamation);
    return;
  }
  if (!loaded.scene) {
    ReportFileError("Could not read this file: ",
                    loaded.error.empty() ? path : path + "\n\r" + loaded.error);
    return;
  }
  scenePath_ = path;
  TheWorkSpace()->Libraries().ReleaseAllLibraries();
  SelectNone();
  TheSceneViews().DetachCameras();
  ReplaceScene(std::move(loaded.scene));
  Scene &scene = *TheScene();
  scene.FileName = fileTitle;
  RebuildSpecialLists(scene);
  TheSceneViews().ShowWorld(scene.World());
  host_.RepaintViewingArea();
  changes_.MarkUnchanged(scene);
  SetWindowTitle();
  ClearUndoHistory();
  NoteRecentScene(path);
}

bool MainCommands::Save() {
  Scene &scene = *TheScene();
  if (scene.FileName == Scene::kUnnamedFileName || scenePath_.empty())
    return SaveAs();
  if (!WriteSceneTo(scenePath_))
    return false;
  changes_.MarkUnchanged(scene);
  SetWindowTitle();
  NoteRecentScene(scenePath_);
  return true;
}

bool MainCommands::SaveAs() {
  static constexpr FileDialog kSaveScene{
      FileDialogKind::Save, kSceneFilters, "tav",
      platform::OfnHideReadOnly | platform::OfnOverwritePrompt |
          platform::OfnPathMustExist,
      true};
  Scene &scene = *TheScene();
  std::optional<platform::FileDialogResult> chosen =
      AskForFile(kSaveScene, scene.FileName);
  if (!chosen)
    return false;
  // The scene file holds its own name, so the name changes before writing;
  // a failed write keeps the old one.
  std::string previousName = std::exchange(scene.FileName, chosen->fileTitle);
  if (!WriteSceneTo(chosen->path)) {
    scene.FileName = std::move(previousName);
    return false;
  }
  scenePath_ = chosen->path;
  changes_.MarkUnchanged(scene);
  SetWindowTitle();
  NoteRecentScene(scenePath_);
  return true;
}

// The scene goes through the safe write, so that a failed save never leaves
// the old file cut short or replaced.
bool MainCommands::WriteSceneTo(const std::string &path) {
  std::ostringstream bytes(std::ios::binary);
  std::string error;
  if (!TheSceneFileIo().Save(*TheScene(), bytes, error)) {
    ReportFileError("Could not write this file: ",
                    error.empty() ? path : path + "\n\r" + error);
    return false;
  }
  const platform::SafeWriteResult written =
      platform::SafeWrite(path, std::move(bytes).str());
  if (!written)
    ReportFileError({}, written.Message());
  return static_cast<bool>(written);
}

void MainCommands::Import() {
  static constexpr FileDialog kImportMesh{
      FileDialogKind::Open, kTriangleFilters, "tri", kOpenFlags, false};
  std::optional<platform::FileDialogResult> chosen =
      AskForFile(kImportMesh, {});
  if (!chosen)
    return;
  platform::SafeReadStream in(chosen->path, kTriangleFileReadRules);
  if (!in.Status()) {
    ReportFileError({}, in.Status().Message());
    return;
  }
  std::string error;
  std::unique_ptr<REAL_OBJECT> mesh =
      TheSceneFileIo().ImportMesh(in, chosen->fileTitle, error);
  if (!in.Status()) {
    ReportFileError({}, in.Status().Message());
    return;
  }
  if (!mesh) {
    ReportFileError("Could not read this file: ",
                    error.empty() ? chosen->path
                                  : chosen->path + "\n\r" + error);
    return;
  }
  ChangeScope change("Import " + chosen->fileTitle);
  if (REAL_OBJECT *linked = LinkToWorld(std::move(mesh)))
    TheSceneViews().DrawObject(*linked);
}

void MainCommands::Export() {
  SceneFileIo &io = TheSceneFileIo();
  std::string title;
  if (io.Export(*TheScene(), title))
    io.WriteRenderBatch(*TheScene(), title);
}

// Edit commands.

void MainCommands::Cut() {
  ChangeScope change(SelectionChangeName("Cut"));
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
  // Paste stays grayed while there is no copy.
  clipboard_.reset();
  UpdateCommandStates();
  clipboard_ = CopyObject(*selection->Child(0));
  if (!clipboard_) {
    platform::MessageBox(host_.Window(), "This object can not be copied.",
                         platform::kAppTitle, MbOk | MbIconInformation);
    return;
  }
  clipboard_->SetControlsShown(false);
  UpdateCommandStates();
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
  ChangeScope change("Paste " + std::string(copy->GetName()));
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
  ChangeScope change(SelectionChangeName("Delete"));
  TheSceneViews().EraseSelection(*selection);
  selection->DestroyControls();
  // The selection forgets its members before they go, so that it never
  // points at a deleted object.
  const DynArray<REAL_OBJECT *> members(selection->Children());
  selection->ClearSelection();
  Scene &scene = *TheScene();
  EvaluationChanges evaluations;
  for (REAL_OBJECT *member : members) {
    GROUP *parent = member->GetParent();
    if (parent == nullptr) {
      platform::MessageBox(host_.Window(),
                           "Can't delete the world object. Skipped.",
                           kErrorCaption, MbOk | MbIconExclamation);
      continue;
    }
    ForgetSpecial(scene, *member);
    evaluations.BeforeUnlink(*member);
    parent->Unlink(member);
    evaluations.Forget(*member);
    delete member;
  }
  // A group that lost a child shows another result, a dissolved one left
  // its other children without theirs.
  RebuildChangedEvaluations(evaluations);
  // The erase cut into the lines of the objects around: the views are
  // painted anew from the scene.
  host_.RepaintViewingArea();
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

void MainCommands::SaveSettings() {
  if (!SaveRenderDefaults())
    platform::MessageBox(host_.Window(),
                         "The render defaults could not be written to TAV.INI.",
                         platform::kAppTitle, MbOk | MbIconExclamation);
}

void MainCommands::PressPaletteButton(int button) {
  host_.PressModePaletteButton(button);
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
  if (!AllSelectedHaveFreeLcs(Context()))
    return;
  RequestPointPick(kCmdSetCenter, prompt::kSetCenter);
}

void MainCommands::CancelPointPick() {
  State &state = TheState();
  if (state.InteractionMode == State::kViewMode ||
      state.PickKind != State::kPickPoint)
    return;
  state.PickKind = State::kPickObject;
  state.PendingCommand = 0;
  state.PointPickRequester = nullptr;
  PressPaletteButton(state.ViewSubMode == State::kZoomView     ? kZoomButton
                     : state.ViewSubMode == State::kRotateView ? kRotateButton
                                                               : kPanButton);
}

void MainCommands::SetCenterAt(const Vector3 &point) {
  ObjectSelection *selection = TheState().Selection();
  // The selection may have changed since the pick began; only objects with
  // a free Lcs can take a new origin.
  if (selection == nullptr || !selection->HasFreeLcs())
    return;
  ChangeScope change(SelectionChangeName("Set Center", " of "));
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children())
    member->SetOrigin(point);
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

void MainCommands::ResetLcs() {
  ObjectSelection *selection = TheState().Selection();
  if (!AllSelectedHaveFreeLcs(Context()))
    return;
  if (platform::MessageBox(host_.Window(),
                           // With undo the second line of the original
                           // question ("This operation can not be undone.")
                           // would be untrue.
                           "Are you sure you want to reset this object's Local "
                           "Coordinate System ?",
                           "Reset LCS", MbYesNo) != IdYes)
    return;
  ChangeScope change(SelectionChangeName("Reset LCS", " of "));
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
  ChangeScope change(SelectionChangeName("Mirror"));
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
