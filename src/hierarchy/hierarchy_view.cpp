#include "hierarchy/hierarchy_view.h"

#include <array>

#include "document/state.h"
#include "hierarchy/hierarchy_lines.h"
#include "hierarchy/hierarchy_selection.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/object_properties.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;
using V = HierarchyView;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "HierarchyView";
  t.caption = "Hierarchy View";
  t.width = 232;
  t.height = 217;
  t.controls = {
      {ControlKind::GroupBox, V::kLegendBox, "Legend", 6, 2, 220, 30},
      // The blanks set the marks' names apart; the text wraps where the
      // dialog font is too wide for one line.
      {ControlKind::Static, -1,
       "C: Comments" + std::string(25, ' ') + "T: Texture" +
           std::string(34, ' ') + "H: Hidden",
       12, 12, 180, 18},
      {ControlKind::ListBox, V::kTree, "", 6, 36, 220, 144,
       platform::CsMultipleSelection | platform::CsTabStops},
      {ControlKind::GroupBox, V::kButtonsBox, "", 6, 182, 128, 30},
      {ControlKind::CheckBox, V::kShowTypes, "[Show object types]", 10, 194, 76,
       10, platform::CsDisabled},
      {ControlKind::PushButton, V::kSelectNone, "Select &None", 88, 192, 42,
       14},
      {ControlKind::PushButton, platform::kIdOk, "Ok", 140, 186, 40, 14,
       CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 186, 186, 40,
       14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 140, 202, 40, 14},
  };
  return t;
}

} // namespace

const platform::DialogTemplate &HierarchyViewTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool HierarchyView::OnInitDialog(platform::Dialog &dialog) {
  state_.HierarchyChanged = false;
  // Tab stops 2 x (the font's average width in pixels / 4) dialog units
  // apart: the mark columns are about one letter wide.
  const int spacing = 2 * (dialog.BaseUnitX() / 4);
  std::array<int, kTabStopCount> stops{};
  for (int i = 0; i < kTabStopCount; ++i)
    stops[static_cast<std::size_t>(i)] = i * spacing;
  dialog.SetTabStops(kTree, stops);
  marks_.Clear();
  platform::SendMessage(&dialog, platform::AppMessages().refreshTree, 0);
  return true;
}

void HierarchyView::RefreshTree(platform::Dialog &dialog, bool restoreMarks) {
  dialog.ResetContent(kTree);
  marks_.CollectTree(world_);
  const DynArray<REAL_OBJECT *> &objects = marks_.TreeObjects();
  for (std::size_t i = 0; i < objects.Count(); ++i) {
    REAL_OBJECT *object = objects.Get(i);
    const int line = dialog.AddString(kTree, HierarchyLine(*object));
    dialog.SetItemData(kTree, line, reinterpret_cast<std::intptr_t>(object));
  }
  if (restoreMarks) {
    for (int line : marks_.MarkedLines())
      dialog.SetSelected(kTree, line, true);
    return;
  }
  if (const ObjectSelection *selection = state_.Selection()) {
    const DynArray<REAL_OBJECT *> &members = selection->Children();
    for (int line : marks_.TakeSelection({members.begin(), members.Count()}))
      dialog.SetSelected(kTree, line, true);
  }
}

void HierarchyView::OpenProperties(platform::Dialog &dialog) {
  REAL_OBJECT *object = marks_.ObjectAt(dialog.CaretIndex(kTree));
  if (object != nullptr && OpenObjectPropertiesFromHierarchy(object, &dialog))
    platform::SendMessage(&dialog, platform::AppMessages().refreshTree, 1);
}

void HierarchyView::Confirm(platform::Dialog &dialog) {
  if (state_.HierarchyChanged && !marks_.MarkedObjects(state_.MarkedObjects))
    platform::MessageBox(&dialog, kFirstMarkedMissingMessage, "Error",
                         platform::MbOk | platform::MbIconExclamation);
  dialog.EndDialog(1);
}

void HierarchyView::OnCommand(platform::Dialog &dialog, int id,
                              platform::Notification code) {
  switch (id) {
  case kTree:
    if (code == platform::Notification::SelectionChanged) {
      marks_.OnMarksChanged(dialog.SelectedItems(kTree),
                            dialog.CaretIndex(kTree));
      state_.HierarchyChanged = true;
    } else if (code == platform::Notification::DoubleClicked) {
      OpenProperties(dialog);
    }
    break;
  case kSelectNone:
    marks_.Clear();
    state_.HierarchyChanged = true;
    platform::SendMessage(&dialog, platform::AppMessages().refreshTree, 1);
    break;
  case platform::kIdOk:
    Confirm(dialog);
    break;
  case platform::kIdCancel:
    state_.HierarchyChanged = false;
    dialog.EndDialog(0);
    break;
  case platform::kIdHelp:
    platform::ShowHelp(platform::kHelpFile, "Hierarchy");
    break;
  default:
    break;
  }
}

platform::LResult HierarchyView::OnMessage(platform::Dialog &dialog,
                                           unsigned message,
                                           platform::WParam wParam,
                                           platform::LParam) {
  if (message != platform::AppMessages().refreshTree)
    return 0;
  RefreshTree(dialog, wParam == 1);
  return 1;
}

void HierarchyView::OnDestroy(platform::Dialog &) {
  // The listed pointers are valid only while the dialog is open.
  marks_ = HierarchyMarks();
}

void ShowHierarchy(platform::WindowHandle owner, World &world, State &state) {
  HierarchyView procedure(world, state);
  state.HierarchyChanged = false;
  // Only OK confirms the marks (a dialog that could not be made, or that
  // ended otherwise, changes nothing).
  if (platform::DialogBox(owner, HierarchyViewTemplate(), procedure) == 1 &&
      state.HierarchyChanged)
    RebuildSelectionFromMarks(state, world);
}

} // namespace tav
