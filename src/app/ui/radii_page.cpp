// "SxTorus": the two radii of a torus, cone or disc.

#include "app/ui/type_page.h"
#include "document/property_numbers.h"
#include "document/state.h"
#include "scene/cone.h"
#include "scene/disc.h"
#include "scene/object_cast.h"
#include "scene/real_object.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace radii_page;

constexpr int kEditLimit = 10;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::Radii);
  t.controls = {
      {ControlKind::Static, kFirstLabel, "", 6, 4, 80, 8},
      {ControlKind::Edit, kFirst, "", 6, 14, 70, 12},
      {ControlKind::Static, kSecondLabel, "", 96, 4, 80, 8},
      {ControlKind::Edit, kSecond, "", 96, 14, 70, 12},
  };
  return t;
}

class RadiiPage : public TypePage {
public:
  using TypePage::TypePage;

  bool OnInitDialog(platform::Dialog &dialog) override {
    const char *first = "Major Radius";
    const char *second = "Minor Radius";
    if (IsObjectOf<Cone>(object_)) {
      first = "Start Radius";
      second = "End Radius";
    } else if (IsObjectOf<Disc>(object_)) {
      first = "Inner Radius";
      second = "Outer Radius";
    }
    dialog.SetItemText(kFirstLabel, first);
    dialog.SetItemText(kSecondLabel, second);
    object_.GetRadii(a_, b_);
    dialog.LimitText(kFirst, kEditLimit);
    dialog.LimitText(kSecond, kEditLimit);
    Show(dialog, kFirst, ShownNumber(a_));
    Show(dialog, kSecond, ShownNumber(b_));
    return true;
  }

protected:
  void Store(platform::Dialog &dialog) override {
    const bool firstEdited = Edited(dialog, kFirst);
    const bool secondEdited = Edited(dialog, kSecond);
    if (!firstEdited && !secondEdited)
      return;
    const float a = firstEdited ? ReadNumber(dialog.GetItemText(kFirst)) : a_;
    const float b = secondEdited ? ReadNumber(dialog.GetItemText(kSecond)) : b_;
    state_.ObjectModified = true;
    state_.ShapeModified = true;
    object_.SetRadii(a, b);
  }

private:
  float a_ = 0.0f;
  float b_ = 0.0f;
};

} // namespace

TypePageWindow MakeRadiiPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  return {&t, std::make_unique<RadiiPage>(state, object)};
}

} // namespace tav
