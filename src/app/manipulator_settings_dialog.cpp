#include "app/manipulator_settings_dialog.h"

#include "document/settings_entries.h"
#include "document/state.h"
#include "platform/entry_fields_dialog.h"

namespace tav {
namespace {

using E = ManipulatorEntries;

constexpr EntryField<E> kFields[] = {
    {E::kHandleSize, "Manipulator &handle size", 8, &E::handleSize},
    {E::kHotspotSize, "Manipulator h&otspot size", 26, &E::hotspotSize},
};

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ManipulatorSettings";
  t.caption = "Manipulator Settings";
  t.width = 200;
  t.height = 64;
  AddEntryFields<E>(t.controls, {6, 90, 98, 40}, kFields);
  platform::AddOkCancelHelp(t.controls, 146, 6);
  return t;
}

} // namespace

const platform::DialogTemplate &ManipulatorSettingsTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool RunManipulatorSettingsDialog(platform::WindowHandle owner,
                                  Settings &settings, State &state) {
  state.ManipulatorsChanged = false;
  EntryFieldsDialog<E> procedure(
      kFields, "Manipulators",
      [&settings] { return ShownManipulatorEntries(settings); },
      [&settings, &state](platform::Dialog &dialog, const E &typed) {
        const auto refused = StoreManipulatorEntries(typed, settings, state);
        if (refused)
          platform::RefuseEntry(dialog, refused->field, refused->message);
        return !refused;
      });
  platform::DialogBox(owner, ManipulatorSettingsTemplate(), procedure);
  return state.ManipulatorsChanged;
}

} // namespace tav
