// "SxCamera": the focus of a camera.

#include "app/ui/type_page.h"
#include "document/property_numbers.h"
#include "scene/camera.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace camera_page;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::Camera);
  t.controls = {
      {ControlKind::Static, -1, "Aperture", 6, 4, 60, 8},
      {ControlKind::Edit, kAperture, "", 6, 14, 60, 12},
      {ControlKind::Static, -1, "Focal Distance", 76, 4, 60, 8},
      {ControlKind::Edit, kFocalDistance, "", 76, 14, 60, 12},
      {ControlKind::CheckBox, kUseFocus, "Use focus definition", 146, 15, 86,
       10},
  };
  return t;
}

class CameraPage : public TypePage {
public:
  CameraPage(State &state, Camera &camera)
      : TypePage(state, camera), camera_(camera) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    Show(dialog, kAperture, ShownNumber(camera_.Aperture));
    Show(dialog, kFocalDistance, ShownNumber(camera_.FocalDistance));
    dialog.CheckButton(kUseFocus, camera_.UseFocus);
    return true;
  }

protected:
  void Store(platform::Dialog &dialog) override {
    camera_.UseFocus = dialog.IsButtonChecked(kUseFocus);
    if (Edited(dialog, kAperture))
      camera_.Aperture = ReadNumber(dialog.GetItemText(kAperture));
    if (Edited(dialog, kFocalDistance))
      camera_.FocalDistance = ReadNumber(dialog.GetItemText(kFocalDistance));
  }

private:
  Camera &camera_;
};

} // namespace

TypePageWindow MakeCameraPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  Camera *camera = object.AsCamera();
  if (camera == nullptr)
    return {};
  return {&t, std::make_unique<CameraPage>(state, *camera)};
}

} // namespace tav
