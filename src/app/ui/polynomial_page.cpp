// "SxPolynomial": the definition, root solver and steps of a polynomial.

#include <string>

#include "app/text_block_editor.h"
#include "app/ui/type_page.h"
#include "scene/object_cast.h"
#include "scene/polynomial.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace polynomial_page;

constexpr int kNameLimit = 40;

struct StepField {
  int id;
  std::string_view message;
  std::int16_t Polynomial::*steps;
};

constexpr StepField kStepFields[] = {
    {kUSteps, "Invalid entry in u-steps field, must be between 1 and 256",
     &Polynomial::uSteps},
    {kVSteps, "Invalid entry in v-steps field, must be between 1 and 256",
     &Polynomial::vSteps},
    {kWSteps, "Invalid entry in w-steps field, must be between 1 and 256",
     &Polynomial::wSteps},
};

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::Polynomial);
  t.controls = {
      {ControlKind::Static, -1, "Definition name", 4, 2, 60, 8},
      {ControlKind::Edit, kDefinition, "", 4, 11, 90, 12},
      {ControlKind::PushButton, kFind, "Find", 98, 10, 30, 14},
      {ControlKind::Static, -1, "Render subdivision steps", 4, 27, 90, 8},
      {ControlKind::Edit, kUSteps, "", 96, 26, 20, 12},
      {ControlKind::Edit, kVSteps, "", 118, 26, 20, 12},
      {ControlKind::Edit, kWSteps, "", 140, 26, 20, 12},
      {ControlKind::RadioButton, kFirstSolver, "Default", 166, 2, 60, 10,
       platform::CsGroup},
      {ControlKind::RadioButton, kFirstSolver + 1, "Ferrari", 166, 12, 60, 10},
      {ControlKind::RadioButton, kFirstSolver + 2, "Vieta", 166, 22, 60, 10},
      {ControlKind::RadioButton, kFirstSolver + 3, "Sturm", 166, 32, 60, 10},
  };
  return t;
}

class PolynomialPage : public TypePage {
public:
  PolynomialPage(State &state, Polynomial &polynomial)
      : TypePage(state, polynomial), polynomial_(polynomial) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    dialog.LimitText(kDefinition, kNameLimit);
    Show(dialog, kDefinition, polynomial_.DefinitionName());
    dialog.CheckRadioButton(kFirstSolver, kLastSolver,
                            kFirstSolver + polynomial_.rootSolver);
    for (const StepField &field : kStepFields)
      Show(dialog, field.id, std::to_string(polynomial_.*field.steps));
    return true;
  }

  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification) override {
    if (id == kFind) {
      const std::string shown = dialog.GetItemText(kDefinition);
      const std::string chosen =
          app::RunTextBlockEditor(TextBlockCategory::Shapes, shown);
      if (!chosen.empty())
        dialog.SetItemText(kDefinition, chosen);
    } else if (id >= kFirstSolver && id <= kLastSolver) {
      solver_ = static_cast<std::int16_t>(id - kFirstSolver);
    }
  }

protected:
  bool Check(platform::Dialog &dialog) override {
    for (const StepField &field : kStepFields)
      if (Edited(dialog, field.id) &&
          !CheckSteps(dialog, field.id, field.message))
        return false;
    return true;
  }

  void Store(platform::Dialog &dialog) override {
    if (Edited(dialog, kDefinition))
      polynomial_.SetDefinitionName(dialog.GetItemText(kDefinition));
    for (const StepField &field : kStepFields)
      if (Edited(dialog, field.id))
        polynomial_.*field.steps =
            static_cast<std::int16_t>(*dialog.GetItemUnsigned(field.id));
    if (solver_ >= 0)
      polynomial_.rootSolver = solver_;
  }

private:
  Polynomial &polynomial_;
  std::int16_t solver_ = -1; // the radio button last clicked, -1 for none
};

} // namespace

TypePageWindow MakePolynomialPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  Polynomial *polynomial = ObjectAs<Polynomial>(object);
  if (polynomial == nullptr)
    return {};
  return {&t, std::make_unique<PolynomialPage>(state, *polynomial)};
}

} // namespace tav
