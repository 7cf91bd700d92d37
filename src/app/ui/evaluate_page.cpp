// "SxEvaluate": the evaluated display of CSG groups and trimmed surfaces.

#include "app/ui/type_page.h"
#include "document/state.h"
#include "representation/eval_info.h"
#include "scene/has_texture.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace evaluate_page;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::Evaluate);
  t.controls = {
      {ControlKind::PushButton, kSurface, "Evaluate Surface", 4, 14, 72, 14},
      {ControlKind::PushButton, kWireframe, "Evaluate Wireframe", 80, 14, 76,
       14},
      {ControlKind::PushButton, kUnEvaluate, "Un-Evaluate", 160, 14, 70, 14},
  };
  return t;
}

class EvaluatePage : public TypePage {
public:
  EvaluatePage(State &state, HAS_TEXTURE &object)
      : TypePage(state, object), textured_(object) {}

  void OnCommand(platform::Dialog &, int id, platform::Notification) override {
    if (id == kSurface || id == kWireframe || id == kUnEvaluate)
      pressed_ = id;
  }

protected:
  void Store(platform::Dialog &) override {
    switch (pressed_) {
    case kSurface:
      textured_.SetEvalMode(EvalInfo::kEvaluateSurface);
      textured_.SetEvalFlag(1);
      break;
    case kWireframe:
      textured_.SetEvalMode(EvalInfo::kEvaluateWireframe);
      textured_.SetEvalFlag(1);
      break;
    case kUnEvaluate:
      textured_.SetEvalFlag(0);
      break;
    default:
      return;
    }
    state_.RepresentationModified = true;
    state_.ShapeModified = true;
    state_.ObjectModified = true;
  }

private:
  HAS_TEXTURE &textured_;
  int pressed_ = 0; // the last button pressed, 0 for none
};

} // namespace

TypePageWindow MakeEvaluatePage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  HAS_TEXTURE *textured = object.AsHasTexture();
  if (textured == nullptr)
    return {};
  return {&t, std::make_unique<EvaluatePage>(state, *textured)};
}

} // namespace tav
