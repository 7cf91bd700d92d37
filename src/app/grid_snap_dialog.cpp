#include "app/grid_snap_dialog.h"

#include "document/settings_entries.h"
#include "platform/entry_fields_dialog.h"

namespace tav {
namespace {

using platform::ControlKind;
using E = GridSnapEntries;

// The grid's two fields, then the snap's.
constexpr EntryField<E> kFields[] = {
    {E::kGridSpacing, "&Spacing", 16, &E::gridSpacing},
    {E::kGridExtent, "&Extent", 32, &E::gridExtent},
    {E::kSnapSpacing, "S&pacing", 66, &E::snapSpacing},
    {E::kAngleSnap, "[Degrees]", 82, &E::angleSnap, platform::CsDisabled},
};
constexpr EntryColumns kColumns{14, 44, 60, 56};

platform::DialogTemplate BuildTemplate() {
  const std::span<const EntryField<E>> fields = kFields;
  platform::DialogTemplate t;
  t.name = "GridSnapSize";
  t.caption = "Grid and Snap size";
  t.width = 186;
  t.height = 106;
  t.controls = {{ControlKind::GroupBox, -1, "Grid", 6, 4, 118, 46}};
  AddEntryFields(t.controls, kColumns, fields.first(2));
  t.controls.push_back({ControlKind::GroupBox, -1, "Snap", 6, 54, 118, 46});
  AddEntryFields(t.controls, kColumns, fields.subspan(2));
  platform::AddOkCancelHelp(t.controls, 132, 8);
  return t;
}

} // namespace

const platform::DialogTemplate &GridSnapTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool RunGridSnapDialog(platform::WindowHandle owner, Settings &settings) {
  EntryFieldsDialog<E> procedure(
      kFields, "Grid and Snap size",
      [&settings] { return ShownGridSnapEntries(settings); },
      [&settings](platform::Dialog &dialog, const E &typed) {
        const auto refused = StoreGridSnapEntries(typed, settings);
        if (refused)
          platform::RefuseEntry(dialog, refused->field, refused->message);
        return !refused;
      });
  return platform::DialogBox(owner, GridSnapTemplate(), procedure) == 1;
}

} // namespace tav
