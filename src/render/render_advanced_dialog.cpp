/*
 * Describes the advanced settings dialog and links it to the scene's render settings. One table,
 * kFields, serves both the template's entry fields and the shared entry dialog, which is given one
 * function to load the values and one to store them. The store function turns a refused field back
 * into its control id to focus it.
 */
#include "render/render_advanced_dialog.h"

#include "document/render_settings.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;
using Advanced = RenderAdvancedDialog;
using F = AdvancedDialogFields;

// Each row ties a control id and its label to the member of F that holds the typed value; template
// and dialog both read this table, so they cannot disagree.
constexpr EntryField<F> kFields[] = {
    {Advanced::kMaxRecursion, "Max. &recursion depth", 6, &F::maxRecursion},
    {Advanced::kMaxQueue, "Max. &queue size", 26, &F::maxQueue},
    {Advanced::kShadowTolerance, "&Shadow Tolerance", 46, &F::shadowTolerance},
};

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "SceneAdvanced";
  t.caption = "Advanced Scene Settings";
  t.width = 190;
  t.height = 78;
  AddEntryFields<F>(t.controls, {6, 84, 92, 36}, kFields);
  t.controls.insert(
      t.controls.end(),
      {{ControlKind::PushButton, platform::kIdOk, "Ok", 134, 6, 50, 14,
        CsDefault},
       {ControlKind::PushButton, platform::kIdCancel, "Cancel", 134, 24, 50,
        14},
       {ControlKind::PushButton, platform::kIdHelp, "&Help", 134, 42, 50, 14}});
  return t;
}

// None has no control and gives 0; the caller tests for it first.
int FieldOf(AdvancedDialogField field) {
  switch (field) {
  case AdvancedDialogField::MaxRecursion:
    return Advanced::kMaxRecursion;
  case AdvancedDialogField::MaxQueue:
    return Advanced::kMaxQueue;
  case AdvancedDialogField::ShadowTolerance:
    return Advanced::kShadowTolerance;
  case AdvancedDialogField::None:
    break;
  }
  return 0;
}

} // namespace

// Built on the first call and kept, so the reference stays valid for later dialogs.
const platform::DialogTemplate &RenderAdvancedDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

// Both functions hold settings by reference, so it must outlive the dialog. With recursion depth 5
// and queue size 1, the depth is stored, the queue size is refused, the focus goes to control 106
// and the result is false.
RenderAdvancedDialog::RenderAdvancedDialog(RenderSettings &settings)
    : EntryFieldsDialog(
          kFields, "Advanced render settings",
          [&settings] { return OpenAdvancedDialog(settings); },
          [&settings](platform::Dialog &dialog, const F &typed) {
            const AdvancedDialogField refused =
                ApplyAdvancedDialog(&dialog, settings, typed);
            if (refused != AdvancedDialogField::None)
              dialog.SetFocus(FieldOf(refused));
            return refused == AdvancedDialogField::None;
          }) {}

// The dialog's own result is passed on, so a caller can tell -1 from a normal end.
int RunRenderAdvancedDialog(platform::WindowHandle owner,
                            RenderSettings &settings) {
  RenderAdvancedDialog procedure(settings);
  return platform::DialogBox(owner, RenderAdvancedDialogTemplate(), procedure);
}

} // namespace tav
