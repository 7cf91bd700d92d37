// "SxBezierPatch": the renderer's settings of a Bezier patch.

#include "app/ui/type_page.h"
#include "document/property_numbers.h"
#include "scene/bezier_patch.h"
#include "scene/object_cast.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace patch_page;

constexpr std::size_t kFlatnessReadLimit = 18;
constexpr std::string_view kUStepsMessage =
    "Invalid entry in u-steps field, must be between 1 and 256";
constexpr std::string_view kVStepsMessage =
    "Invalid entry in v-steps field, must be between 1 and 256";

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::BezierPatch);
  t.controls = {
      {ControlKind::RadioButton, kAdaptive, "Adaptive", 6, 4, 44, 10,
       platform::CsGroup},
      {ControlKind::RadioButton, kFixed, "Fixed", 6, 16, 44, 10},
      {ControlKind::Static, -1, "Flatness value:", 56, 5, 56, 8},
      {ControlKind::Edit, kFlatness, "", 112, 3, 40, 12},
      {ControlKind::Static, -1, "Max nr of steps:", 56, 20, 56, 8},
      {ControlKind::Edit, kUSteps, "", 112, 18, 24, 12},
      {ControlKind::Edit, kVSteps, "", 140, 18, 24, 12},
      {ControlKind::PushButton, kControlPoints, "Control Points", 170, 3, 60,
       14, platform::CsDisabled},
  };
  return t;
}

class BezierPatchPage : public TypePage {
public:
  BezierPatchPage(State &state, BezierPatch &patch)
      : TypePage(state, patch), patch_(patch) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    dialog.CheckRadioButton(kAdaptive, kFixed,
                            patch_.PatchType() != 0 ? kFixed : kAdaptive);
    Show(dialog, kFlatness, ShownNumber(patch_.Flatness()));
    Show(dialog, kUSteps, std::to_string(patch_.PatchUSteps()));
    Show(dialog, kVSteps, std::to_string(patch_.PatchVSteps()));
    return true;
  }

protected:
  bool Check(platform::Dialog &dialog) override {
    return (!Edited(dialog, kUSteps) ||
            CheckSteps(dialog, kUSteps, kUStepsMessage)) &&
           (!Edited(dialog, kVSteps) ||
            CheckSteps(dialog, kVSteps, kVStepsMessage));
  }

  void Store(platform::Dialog &dialog) override {
    if (Edited(dialog, kFlatness))
      patch_.SetFlatness(
          ReadNumber(dialog.GetItemText(kFlatness), kFlatnessReadLimit));
    if (Edited(dialog, kUSteps))
      patch_.SetPatchUSteps(
          static_cast<std::uint16_t>(*dialog.GetItemUnsigned(kUSteps)));
    if (Edited(dialog, kVSteps))
      patch_.SetPatchVSteps(
          static_cast<std::uint16_t>(*dialog.GetItemUnsigned(kVSteps)));
    patch_.SetPatchType(dialog.IsButtonChecked(kFixed) ? 1 : 0);
  }

private:
  BezierPatch &patch_;
};

} // namespace

TypePageWindow MakeBezierPatchPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  BezierPatch *patch = ObjectAs<BezierPatch>(object);
  if (patch == nullptr)
    return {};
  return {&t, std::make_unique<BezierPatchPage>(state, *patch)};
}

} // namespace tav
