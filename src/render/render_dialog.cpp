/*
 * Runs the render dialog: it shows the scene's cameras, image size, haze and background, writes
 * the entries back, and can export the scene and start the renderer. OnInitDialog fills the
 * controls, and OnCommand then routes each button or list event. OK and Render both go through
 * Apply, which must succeed before the dialog ends or anything is exported. A camera choice goes
 * into the scene at once, while sizes and texts wait for Apply. The aspect ratio of the chosen
 * camera is shared state that links the list to the two size buttons.
 */
#include "render/render_dialog.h"

#include <filesystem>

#include "document/renderer_table.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/render_command.h"
#include "export/render_dialog_logic.h"
#include "export/scene_export.h"
#include "platform/dialog_common.h"
#include "platform/message_box.h"
#include "render/render_advanced_dialog.h"
#include "render/render_quality_dialog.h"
#include "render/render_start.h"
#include "scene/camera.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;
using platform::CsDisabled;
using platform::CsMultiLine;
using Render = RenderDialog;

// The limit set on both the haze and the background edit field when the dialog opens.
constexpr int kMaxGlobalText = 255;

// Controls that the code never addresses have the id -1. The two size buttons and Render start
// disabled, as they depend on a camera; OnInitDialog enables them when the scene has one.
platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "Render";
  t.caption = "Render";
  t.width = 286;
  t.height = 196;
  t.controls = {
      {ControlKind::GroupBox, -1, "View", 6, 4, 130, 100},
      {ControlKind::ListBox, Render::kCameras, "", 12, 14, 118, 40},
      {ControlKind::Static, Render::kAspectLabel, "", 12, 58, 118, 9},
      {ControlKind::Static, Render::kFocusLabel, "", 12, 68, 118, 9},
      {ControlKind::Static, Render::kApertureLabel, "", 12, 78, 118, 9},
      {ControlKind::Static, Render::kFocalDistanceLabel, "", 12, 88, 118, 9},
      {ControlKind::GroupBox, -1, "Image resolution", 142, 4, 80, 100},
      {ControlKind::Static, -1, "&Width", 148, 16, 40, 8},
      {ControlKind::Edit, Render::kWidth, "", 148, 26, 40, 12},
      {ControlKind::PushButton, Render::kWidthFromHeight, "^^^", 192, 25, 24,
       14, CsDisabled},
      {ControlKind::Static, -1, "&Height", 148, 46, 40, 8},
      {ControlKind::Edit, Render::kHeight, "", 148, 56, 40, 12},
      {ControlKind::PushButton, Render::kHeightFromWidth, "vvv", 192, 55, 24,
       14, CsDisabled},
      {ControlKind::GroupBox, -1, "Global", 6, 108, 216, 82},
      {ControlKind::Static, -1, "Haze definition", 12, 120, 100, 8},
      {ControlKind::CheckBox, Render::kUseHaze, "&Use", 176, 119, 40, 10},
      {ControlKind::Edit, Render::kHaze, "", 12, 130, 204, 22, CsMultiLine},
      {ControlKind::Static, -1, "Background definition", 12, 156, 100, 8},
      {ControlKind::Edit, Render::kBackground, "", 12, 166, 204, 18,
       CsMultiLine},
      {ControlKind::PushButton, Render::kRender, "Render", 228, 8, 52, 14,
       CsDefault | CsDisabled},
      {ControlKind::PushButton, Render::kQuality, "&Quality", 228, 30, 52, 14},
      {ControlKind::PushButton, Render::kAdvanced, "&Advanced", 228, 48, 52,
       14},
      {ControlKind::PushButton, platform::kIdOk, "OK", 228, 132, 52, 14},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 228, 150, 52,
       14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 228, 168, 52, 14},
  };
  return t;
}

// The aspect ratio of the camera last chosen in the list, program-wide as
// the buttons "^^^" and "vvv" use it.
float &ChosenAspectRatio() {
  // Stays 1.0 until OnCameraChosen first accepts a camera, and keeps its value after the dialog
  // closes.
  static float ratio = 1.0f;
  return ratio;
}

// Only -1 means that the dialog could not be made; other results, such as the 1 of a normal end,
// are passed over in silence.
void ReportNoDialog(platform::Dialog &dialog, int result) {
  if (result == -1)
    platform::MessageBox(&dialog, "Can't create dialog", platform::kAppTitle,
                         platform::MbOk);
}

// The directory of a path with its trailing '/', as the renderer
// directories are kept.
std::string DirectoryOf(const std::string &path) {
  // "/tmp/out/a.txt" gives "/tmp/out" and then "/tmp/out/", while "/a.txt" gives "/" and gets no
  // second slash. The test for empty must come first, as back() needs at least one character.
  std::string directory = std::filesystem::path(path).parent_path().string();
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  return directory;
}

} // namespace

const platform::DialogTemplate &RenderDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

RenderDialog::RenderDialog(Scene &scene, WorkSpace &workSpace)
    : scene_(scene), workSpace_(workSpace) {}

// Shows the scene as it stands. The camera list is filled before its selection is set, because the
// stored ExportCamera is an index into that list.
bool RenderDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.SetItemUnsigned(kWidth, scene_.RenderSettings.ImageWidth);
  dialog.SetItemUnsigned(kHeight, scene_.RenderSettings.ImageHeight);
  dialog.LimitText(kHaze, kMaxGlobalText);
  dialog.LimitText(kBackground, kMaxGlobalText);
  dialog.CheckButton(kUseHaze, scene_.UseHaze);
  dialog.SetItemText(kHaze, scene_.CurrentHazeText());
  dialog.SetItemText(kBackground, scene_.CurrentBackgroundText());
  const bool hasCameras = !scene_.Cameras.IsEmpty();
  if (hasCameras) {
    for (Camera *camera : scene_.Cameras)
      dialog.AddString(kCameras, camera->GetName());
    dialog.EnableItem(kWidthFromHeight, true);
    dialog.EnableItem(kHeightFromWidth, true);
    dialog.SetCurrentSelection(kCameras, scene_.ExportCamera);
    // Fills the labels and the aspect ratio for the camera selected at the start, so the size
    // buttons work before the user picks one.
    OnCameraChosen(dialog);
  }
  // Without a camera there is no view to render, but OK, Quality and Advanced stay usable.
  dialog.EnableItem(kRender, hasCameras);
  return true;
}

// Takes over the list's selection: index, aspect ratio and labels change together, so the size
// buttons always match the camera shown.
void RenderDialog::OnCameraChosen(platform::Dialog &dialog) {
  const int index = dialog.CurrentSelection(kCameras);
  // No selection, or an index past the end, leaves the scene, the ratio and the labels as they
  // were. With three cameras only 0, 1 and 2 pass.
  if (index < 0 || static_cast<std::size_t>(index) >= scene_.Cameras.Count())
    return;
  scene_.ExportCamera = static_cast<std::uint16_t>(index);
  const CameraLabels labels =
      LabelsOf(*scene_.Cameras.Get(static_cast<std::size_t>(index)));
  ChosenAspectRatio() = labels.aspectRatio;
  dialog.SetItemText(kAspectLabel, labels.aspect);
  dialog.SetItemText(kFocusLabel, labels.limitedFocus);
  dialog.SetItemText(kApertureLabel, labels.aperture);
  dialog.SetItemText(kFocalDistanceLabel, labels.focalDistance);
}

// Hands the entries over as typed; ApplyRenderDialog checks them and names the field it refuses.
// That field gets the focus, and false tells the caller to keep the dialog open.
bool RenderDialog::Apply(platform::Dialog &dialog) {
  const RenderDialogField refused = ApplyRenderDialog(
      &dialog, scene_,
      {dialog.GetItemText(kWidth), dialog.GetItemText(kHeight),
       dialog.IsButtonChecked(kUseHaze), dialog.GetItemText(kHaze),
       dialog.GetItemText(kBackground)});
  switch (refused) {
  case RenderDialogField::Width:
    dialog.SetFocus(kWidth);
    return false;
  case RenderDialogField::Height:
    dialog.SetFocus(kHeight);
    return false;
  case RenderDialogField::None:
    break;
  }
  return true;
}

// The steps build on each other: Apply puts the typed values into the scene, the export writes
// that scene, and the command is built from the title and path the export filled in. A failure in
// either of the first two returns early with the dialog still open.
void RenderDialog::Render(platform::Dialog &dialog) {
  if (!Apply(dialog))
    return;
  RendererTable &renderers = workSpace_.Renderers();
  std::string title;
  std::string path;
  // What Apply stored stays in the scene even when the export returns false.
  if (!ExportScene(scene_, renderers, title, &path))
    return;
  const RendererInfo &info = renderers.RendererInfoFor(scene_.Renderer);
  // The renderer reads the file where the file dialog put it, which need
  // not be the scenes directory.
  RenderJob job{BuildRenderCommand(scene_.RenderSettings, scene_.Renderer, info,
                                   title, DirectoryOf(path)),
                title};
  // The render itself gets its arguments one by one; only the batch file
  // cannot hold a name with a line break.
  if (!job.command.batchProblem.empty())
    platform::MessageBox(&dialog, BatchRefusalMessage(job.command, info),
                         platform::kAppTitle,
                         platform::MbOk | platform::MbIconExclamation);
  else
    WriteTraceBat(job.command, info);
  // Reached whether or not the batch file was written. The main window is passed instead of this
  // dialog, which ends on the next line.
  StartRender(platform::MainWindow(), scene_.Renderer, job);
  dialog.EndDialog(1);
}

void RenderDialog::OnCommand(platform::Dialog &dialog, int id,
                             platform::Notification code) {
  // Comes first, and true means the command is dealt with; that is why Cancel and Help have no
  // case below.
  if (platform::CancelOrHelp(dialog, id, "Render"))
    return;
  switch (id) {
  case kCameras:
    // The list can send other notifications, which must not count as a choice.
    if (code == platform::Notification::SelectionChanged)
      OnCameraChosen(dialog);
    break;
  case kWidthFromHeight:
    // Works from the height now in the edit field, not the one stored in the scene. When no width
    // comes back, the width field keeps its text. The opposite button does the same the other way
    // round.
    if (const auto width =
            WidthForHeight(dialog.GetItemText(kHeight), ChosenAspectRatio()))
      dialog.SetItemUnsigned(kWidth, *width);
    break;
  case kHeightFromWidth:
    if (const auto height =
            HeightForWidth(dialog.GetItemText(kWidth), ChosenAspectRatio()))
      dialog.SetItemUnsigned(kHeight, *height);
    break;
  case kQuality:
    ReportNoDialog(dialog, RunRenderQualityDialog(&dialog, scene_));
    break;
  case kAdvanced:
    // Works on the scene's own settings, so what that dialog stores is there at once, without
    // waiting for Apply here.
    ReportNoDialog(dialog,
                   RunRenderAdvancedDialog(&dialog, scene_.RenderSettings));
    break;
  case kRender:
    Render(dialog);
    break;
  case platform::kIdOk:
    // A refused entry leaves the dialog open with that field focused.
    if (Apply(dialog))
      dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

// The procedure object lives on this stack frame while the dialog runs. The caller gets no result;
// changes are found in the scene itself.
void RunRenderDialog(platform::WindowHandle owner, Scene &scene,
                     WorkSpace &workSpace) {
  RenderDialog procedure(scene, workSpace);
  platform::DialogBox(owner, RenderDialogTemplate(), procedure);
}

} // namespace tav
