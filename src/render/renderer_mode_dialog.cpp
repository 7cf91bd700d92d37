/*
 * Lets the user choose the scene's renderer. The choice is held in chosen_ as a button id and
 * reaches the scene only on OK, and only if it differs from the present renderer. Button ids and
 * RendererIndex values are converted into each other by adding or subtracting kPovButton, so both
 * have to keep the same order.
 */
#include "render/renderer_mode_dialog.h"

#include "document/scene.h"
#include "document/work_space.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDisabled;
using platform::CsGroup;

// The four ray tracer buttons have consecutive ids from kPovButton, which the conversion and
// CheckRadioButton rely on. CsDisabled keeps a button visible but not selectable.
platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ModeDialog";
  t.caption = "Renderer Mode";
  t.width = 150;
  t.height = 112;
  t.controls = {
      {ControlKind::GroupBox, -1, "Ray tracer", 6, 4, 82, 66},
      {ControlKind::RadioButton, RendererModeDialog::kPovButton, "P&oV", 14, 16,
       64, 10, CsGroup},
      {ControlKind::RadioButton, RendererModeDialog::kPolyrayButton, "&Polyray",
       14, 28, 64, 10},
      {ControlKind::RadioButton, RendererModeDialog::kVividButton, "[&Vivid]",
       14, 40, 64, 10, CsDisabled},
      {ControlKind::RadioButton, RendererModeDialog::kRayceButton, "&Rayce", 14,
       52, 64, 10},
      {ControlKind::GroupBox, -1, "Polygon renderer", 6, 74, 82, 34,
       CsDisabled},
      {ControlKind::RadioButton, RendererModeDialog::kPolygonFirstButton,
       "[3DS &ASCII]", 14, 84, 64, 10, CsGroup | CsDisabled},
      {ControlKind::RadioButton, RendererModeDialog::kPolygonSecondButton,
       "[&DXF]", 14, 95, 64, 10, CsDisabled},
  };
  platform::AddOkCancelHelp(t.controls, 96, 8);
  return t;
}

// A renderer value of 3 gives button 103; OK goes the other way with 103 - 100.
int ButtonOf(RendererIndex renderer) {
  return RendererModeDialog::kPovButton + static_cast<int>(renderer);
}

} // namespace

const platform::DialogTemplate &RendererModeDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

RendererModeDialog::RendererModeDialog(Scene &scene, WorkSpace &workSpace)
    : scene_(scene), workSpace_(workSpace) {}

bool RendererModeDialog::OnInitDialog(platform::Dialog &dialog) {
  // Replaces the member's default, so that OK without a click finds no difference and changes
  // nothing.
  chosen_ = ButtonOf(scene_.Renderer);
  dialog.CheckRadioButton(kPovButton, kRayceButton, chosen_);
  return true;
}

// A click on a button is only noted; Cancel therefore has nothing to undo.
void RendererModeDialog::OnCommand(platform::Dialog &dialog, int id,
                                   platform::Notification) {
  if (platform::CancelOrHelp(dialog, id, "Renderer mode"))
    return;
  switch (id) {
  case kPovButton:
  case kPolyrayButton:
  case kVividButton:
  case kRayceButton:
    chosen_ = id;
    break;
  case platform::kIdOk:
    // Choosing another button and then the first one again counts as no change, so the libraries
    // stay loaded.
    if (chosen_ != ButtonOf(scene_.Renderer)) {
      scene_.Renderer = static_cast<RendererIndex>(chosen_ - kPovButton);
      workSpace_.Libraries().ReleaseAllLibraries();
      // Remembered apart from the dialog's result, which is 1 for OK with or without a change.
      changed_ = true;
    }
    dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

bool RunRendererModeDialog(platform::WindowHandle owner, Scene &scene,
                           WorkSpace &workSpace) {
  // The procedure outlives the dialog, so Changed() can be asked once DialogBox has returned;
  // after Cancel it is still false.
  RendererModeDialog procedure(scene, workSpace);
  platform::DialogBox(owner, RendererModeDialogTemplate(), procedure);
  return procedure.Changed();
}

} // namespace tav
