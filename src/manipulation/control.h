#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/vector3.h"
#include "manipulation/manipulator.h"
#include "representation/detail_level.h"
#include "scene/object_control.h"

namespace tav {

namespace platform {
class DeviceContext;
}

class BASE3D;
class CANVAS;
class PositionControl;
class VertexPositionControl;
class Viewport;

// A control of a scene object with the manipulators that show it on
// screen: their handles and hot-spot windows. The control owns its
// manipulators.
class CONTROL : public ObjectControl {
public:
  explicit CONTROL(BASE3D *object) : ObjectControl(object) {}

  // Window class of the hot-spot windows.
  virtual std::string_view GetHotspotClass() const { return "ControlWindow"; }
  virtual PositionControl *AsPositionControl() { return nullptr; }
  virtual VertexPositionControl *AsVertexPositionControl() { return nullptr; }

  // Manipulator operations, each over every manipulator.
  void ShowHotspots(bool show) override;
  // One view: the windows follow the shown flag, the usable directions and
  // the view's projection (kKeepHotspots), or are shown or hidden.
  void UpdateHotspots(Viewport &view, int show = kKeepHotspots);
  // The windows over the view in slot go; the shown flag stays.
  void RemoveHotspots(int slot);
  void ReleaseHotspots() override;
  bool HotspotsShown() const override;
  void ProjectManipulators(CANVAS &canvas) override;
  void DrawManipulators(CANVAS &canvas, platform::DeviceContext *dc,
                        DrawMode mode, int width) override;

  std::span<const std::unique_ptr<MANIPULATOR>> Manipulators() const {
    return manipulators_;
  }
  MANIPULATOR &Manipulator(std::size_t i) const { return *manipulators_.at(i); }

protected:
  // Local axis k of the object, normalised when it is at least 1e-6 long.
  Vector3 UnitAxis(int k) const;
  void AddManipulator(std::unique_ptr<MANIPULATOR> manipulator) {
    manipulators_.push_back(std::move(manipulator));
  }

private:
  std::vector<std::unique_ptr<MANIPULATOR>> manipulators_;
};

// Every control of an object is made by the scene's control factory, which
// makes CONTROLs; these give the manipulation side its own view of them.
inline CONTROL &AsControl(ObjectControl &control) {
  return static_cast<CONTROL &>(control);
}
// The control in slot of object, as BASE3D::GetControl finds it.
CONTROL *ControlAt(BASE3D &object, int slot);

} // namespace tav
