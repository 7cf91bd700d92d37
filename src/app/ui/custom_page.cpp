// "SxCustom": the definition of a custom object.

#include <string>

#include "app/text_block_editor.h"
#include "app/ui/type_page.h"
#include "scene/custom.h"
#include "scene/object_cast.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace custom_page;

constexpr int kNameLimit = 40;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::Custom);
  t.controls = {
      {ControlKind::Static, -1, "Definition name", 6, 4, 80, 8},
      {ControlKind::Edit, kDefinition, "", 6, 14, 150, 12},
      {ControlKind::PushButton, kFind, "Find", 162, 13, 40, 14},
  };
  return t;
}

class CustomPage : public TypePage {
public:
  CustomPage(State &state, Custom &custom)
      : TypePage(state, custom), custom_(custom) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    dialog.LimitText(kDefinition, kNameLimit);
    Show(dialog, kDefinition, custom_.DefinitionName());
    return true;
  }

  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification) override {
    if (id != kFind)
      return;
    const std::string shown = dialog.GetItemText(kDefinition);
    const std::string chosen =
        app::RunTextBlockEditor(TextBlockCategory::Objects, shown);
    if (!chosen.empty())
      dialog.SetItemText(kDefinition, chosen);
  }

protected:
  void Store(platform::Dialog &dialog) override {
    if (Edited(dialog, kDefinition))
      custom_.SetDefinitionName(dialog.GetItemText(kDefinition));
  }

private:
  Custom &custom_;
};

} // namespace

TypePageWindow MakeCustomPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  Custom *custom = ObjectAs<Custom>(object);
  if (custom == nullptr)
    return {};
  return {&t, std::make_unique<CustomPage>(state, *custom)};
}

} // namespace tav
