#include "app/grid_snap_dialog.h"

#include "app/settings_entries.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDisabled;
using E = GridSnapEntries;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "GridSnapSize";
  t.caption = "Grid and Snap size";
  t.width = 186;
  t.height = 106;
  t.controls = {
      {ControlKind::GroupBox, -1, "Grid", 6, 4, 118, 46},
      {ControlKind::Static, -1, "&Spacing", 14, 18, 44, 8},
      {ControlKind::Edit, E::kGridSpacing, "", 60, 16, 56, 12},
      {ControlKind::Static, -1, "&Extent", 14, 34, 44, 8},
      {ControlKind::Edit, E::kGridExtent, "", 60, 32, 56, 12},
      {ControlKind::GroupBox, -1, "Snap", 6, 54, 118, 46},
      {ControlKind::Static, -1, "S&pacing", 14, 68, 44, 8},
      {ControlKind::Edit, E::kSnapSpacing, "", 60, 66, 56, 12},
      {ControlKind::Static, -1, "[Degrees]", 14, 84, 44, 8, CsDisabled},
      {ControlKind::Edit, E::kAngleSnap, "", 60, 82, 56, 12, CsDisabled},
  };
  platform::AddOkCancelHelp(t.controls, 132, 8);
  return t;
}

} // namespace

const platform::DialogTemplate &GridSnapTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool GridSnapDialog::OnInitDialog(platform::Dialog &dialog) {
  const GridSnapEntries shown = ShownGridSnapEntries(settings_);
  dialog.SetItemText(E::kGridSpacing, shown.gridSpacing);
  dialog.SetItemText(E::kGridExtent, shown.gridExtent);
  dialog.SetItemText(E::kSnapSpacing, shown.snapSpacing);
  dialog.SetItemText(E::kAngleSnap, shown.angleSnap);
  return true;
}

void GridSnapDialog::OnCommand(platform::Dialog &dialog, int id,
                               platform::Notification) {
  if (platform::CancelOrHelp(dialog, id, "Grid and Snap size"))
    return;
  switch (id) {
  case platform::kIdOk: {
    const GridSnapEntries typed{
        dialog.GetItemText(E::kGridSpacing), dialog.GetItemText(E::kGridExtent),
        dialog.GetItemText(E::kSnapSpacing), dialog.GetItemText(E::kAngleSnap)};
    if (const auto refused = StoreGridSnapEntries(typed, settings_)) {
      platform::RefuseEntry(dialog, refused->field, refused->message);
      return;
    }
    dialog.EndDialog(1);
    break;
  }
  default:
    break;
  }
}

bool RunGridSnapDialog(platform::WindowHandle owner, Settings &settings) {
  GridSnapDialog procedure(settings);
  return platform::DialogBox(owner, GridSnapTemplate(), procedure) == 1;
}

} // namespace tav
