#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_common.h"

namespace tav {

// The skeleton of the settings dialogs that take typed values: labelled
// edit fields filled from the settings as the dialog opens; OK reads them
// all and stores them, or stays open at a refused one; Cancel and Help.

// One field: its edit, its label, the edit's top (the label sits 2 lower)
// and the text of the entries it shows.
template <typename Entries> struct EntryField {
  int id;
  std::string_view label;
  int y;
  std::string Entries::*text;
  unsigned style = 0; // for label and edit alike (CsDisabled)
};

// Where the labels and the edits of a dialog sit across it.
struct EntryColumns {
  int labelX;
  int labelWidth;
  int editX;
  int editWidth;
};

// Each field's label, then its edit.
template <typename Entries>
void AddEntryFields(std::vector<platform::ControlTemplate> &controls,
                    const EntryColumns &columns,
                    std::span<const EntryField<Entries>> fields) {
  for (const EntryField<Entries> &field : fields) {
    controls.push_back({platform::ControlKind::Static, -1,
                        std::string(field.label), columns.labelX, field.y + 2,
                        columns.labelWidth, 8, field.style});
    controls.push_back({platform::ControlKind::Edit, field.id, "",
                        columns.editX, field.y, columns.editWidth, 12,
                        field.style});
  }
}

template <typename Entries>
class EntryFieldsDialog : public platform::DialogProcedure {
public:
  // The texts shown as the dialog opens.
  using Shown = std::function<Entries()>;
  // Checks and stores the typed texts; false, after it has told why and
  // focused the field, when it refused one.
  using Store =
      std::function<bool(platform::Dialog &dialog, const Entries &typed)>;

  EntryFieldsDialog(std::span<const EntryField<Entries>> fields,
                    std::string_view helpTopic, Shown shown, Store store)
      : fields_(fields), helpTopic_(helpTopic), shown_(std::move(shown)),
        store_(std::move(store)) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    const Entries shown = shown_();
    for (const EntryField<Entries> &field : fields_)
      dialog.SetItemText(field.id, shown.*field.text);
    return true;
  }

  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification) override {
    if (platform::CancelOrHelp(dialog, id, helpTopic_) || id != platform::kIdOk)
      return;
    Entries typed{};
    for (const EntryField<Entries> &field : fields_)
      typed.*field.text = dialog.GetItemText(field.id);
    if (store_(dialog, typed))
      dialog.EndDialog(1);
  }

private:
  std::span<const EntryField<Entries>> fields_;
  std::string_view helpTopic_;
  Shown shown_;
  Store store_;
};

} // namespace tav
