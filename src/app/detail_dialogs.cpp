#include "app/detail_dialogs.h"

#include "document/settings.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsGroup;
using Dialog = ObjectDraggingDetailDialog;

platform::DialogTemplate BuildDraggingTemplate() {
  platform::DialogTemplate t;
  t.name = "ObjectDraggingDetail";
  t.caption = "Object Dragging Detail Level";
  t.width = 190;
  t.height = 128;
  t.controls = DetailLevelControls::Controls(6, 4);
  t.controls.insert(
      t.controls.end(),
      {
          {ControlKind::CheckBox, Dialog::kMultipleViewport,
           "Multiple Viewport", 6, 62, 120, 10},
          {ControlKind::GroupBox, -1, "Other viewports", 6, 74, 120, 50},
          {ControlKind::RadioButton, Dialog::kOtherDragDetail,
           "Object dragging detail level", 14, 86, 108, 10, CsGroup},
          {ControlKind::RadioButton, Dialog::kOtherViewChangeDetail,
           "Viewport change detail level", 14, 98, 108, 10},
          {ControlKind::RadioButton, Dialog::kOtherBox, "Box", 14, 110, 108,
           10},
      });
  platform::AddOkCancelHelp(t.controls, 134, 8);
  return t;
}

platform::DialogTemplate BuildViewChangeTemplate() {
  platform::DialogTemplate t;
  t.name = "ViewportDraggingDetail";
  t.caption = "Viewport Change Detail Level";
  t.width = 190;
  t.height = 76;
  t.controls = DetailLevelControls::Controls(6, 4);
  t.controls.push_back({ControlKind::CheckBox,
                        ViewportChangeDetailDialog::kShowGrid,
                        "Show grid during change", 6, 62, 120, 10});
  platform::AddOkCancelHelp(t.controls, 134, 8);
  return t;
}

} // namespace

const platform::DialogTemplate &ObjectDraggingDetailTemplate() {
  static const platform::DialogTemplate t = BuildDraggingTemplate();
  return t;
}

const platform::DialogTemplate &ViewportChangeDetailTemplate() {
  static const platform::DialogTemplate t = BuildViewChangeTemplate();
  return t;
}

ObjectDraggingDetailDialog::ObjectDraggingDetailDialog(Settings &settings)
    : settings_(settings), detail_(settings.DragDetail),
      otherViewports_(settings.OtherViewportsDetail) {}

bool ObjectDraggingDetailDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.CheckButton(kMultipleViewport, settings_.MultipleViewportDrag);
  // A stored choice outside 0 .. 2 checks none of the three.
  for (int button = kOtherDragDetail; button <= kOtherBox; ++button)
    dialog.CheckButton(button, button - kOtherDragDetail == otherViewports_);
  detail_.Show(dialog);
  return false; // the level's button has the focus
}

void ObjectDraggingDetailDialog::OnCommand(platform::Dialog &dialog, int id,
                                           platform::Notification) {
  if (detail_.OnCommand(id) ||
      platform::CancelOrHelp(dialog, id, "Object dragging detail"))
    return;
  switch (id) {
  case kOtherDragDetail:
  case kOtherViewChangeDetail:
  case kOtherBox:
    otherViewports_ = static_cast<std::int16_t>(id - kOtherDragDetail);
    // How the other viewports draw matters only when they draw at all.
    dialog.CheckButton(kMultipleViewport, true);
    break;
  case platform::kIdOk:
    settings_.DragDetail = detail_.Level();
    settings_.MultipleViewportDrag = dialog.IsButtonChecked(kMultipleViewport);
    settings_.OtherViewportsDetail = otherViewports_;
    dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

void ObjectDraggingDetailDialog::OnScroll(platform::Dialog &dialog, int id,
                                          platform::ScrollCode code,
                                          int position) {
  detail_.OnScroll(dialog, id, code, position);
}

ViewportChangeDetailDialog::ViewportChangeDetailDialog(Settings &settings)
    : settings_(settings), detail_(settings.ViewChangeDetail) {}

bool ViewportChangeDetailDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.CheckButton(kShowGrid, settings_.ShowGridDuringChange);
  detail_.Show(dialog);
  return false; // the level's button has the focus
}

void ViewportChangeDetailDialog::OnCommand(platform::Dialog &dialog, int id,
                                           platform::Notification) {
  if (detail_.OnCommand(id) ||
      platform::CancelOrHelp(dialog, id, "Viewport change detail"))
    return;
  switch (id) {
  case platform::kIdOk:
    settings_.ViewChangeDetail = detail_.Level();
    settings_.ShowGridDuringChange = dialog.IsButtonChecked(kShowGrid);
    dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

void ViewportChangeDetailDialog::OnScroll(platform::Dialog &dialog, int id,
                                          platform::ScrollCode code,
                                          int position) {
  detail_.OnScroll(dialog, id, code, position);
}

bool RunObjectDraggingDetailDialog(platform::WindowHandle owner,
                                   Settings &settings) {
  ObjectDraggingDetailDialog procedure(settings);
  return platform::DialogBox(owner, ObjectDraggingDetailTemplate(),
                             procedure) == 1;
}

bool RunViewportChangeDetailDialog(platform::WindowHandle owner,
                                   Settings &settings) {
  ViewportChangeDetailDialog procedure(settings);
  return platform::DialogBox(owner, ViewportChangeDetailTemplate(),
                             procedure) == 1;
}

} // namespace tav
