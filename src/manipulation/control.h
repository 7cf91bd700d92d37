#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/vector3.h"
#include "manipulation/manipulator.h"
#include "representation/detail_level.h"

namespace tav {

namespace platform {
class DeviceContext;
}

class BASE3D;
class CANVAS;
class PositionControl;
class VertexPositionControl;
class Viewport;

// The part of a scene object that changes the object in one way (move,
// scale, rotate, move one control point). The object owns its controls; a
// control only points back at its object. A control owns the manipulators
// that show it on screen: their handles and hot-spot windows.
class CONTROL {
public:
  explicit CONTROL(BASE3D *object) : object_(object) {}
  CONTROL(const CONTROL &) = delete;
  CONTROL &operator=(const CONTROL &) = delete;
  // Controls are deleted through this base by their object.
  virtual ~CONTROL();

  // Window class of the hot-spot windows.
  virtual std::string_view GetHotspotClass() const { return "ControlWindow"; }
  virtual PositionControl *AsPositionControl() { return nullptr; }
  virtual VertexPositionControl *AsVertexPositionControl() { return nullptr; }
  // The point the control works about: the object's location.
  virtual Vector3 GetCentre() const;
  // Radii of the three rotation rings; zero for other controls.
  virtual Vector3 GetRingRadii() const { return {}; }
  // Places the manipulators after a change of the object.
  virtual void UpdateManipulators() {}
  // Changes of the object; the default control changes nothing.
  virtual void ApplyLocal(const Vector3 &) {}
  virtual void ApplyWorld(const Vector3 &) {}
  virtual void MoveTo(const Vector3 &) {}
  virtual void ScaleUniformTo(int, float) {}
  virtual void SetAllAxisLengths(float) {}
  virtual void AlongAxis(int, float) {}
  virtual void RotateAboutAxis(const Vector3 &, double) {}
  virtual void RotateByAngles(int, const Vector3 &) {}

  // Manipulator operations, each over every manipulator.
  // Shows the hot spots in every view (the manipulators first follow the
  // object) or hides them.
  void ShowHotspots(bool show);
  // One view: the windows follow the shown flag, the usable directions and
  // the view's projection (kKeepHotspots), or are shown or hidden.
  void UpdateHotspots(Viewport &view, int show = kKeepHotspots);
  // The windows over the view in slot go; the shown flag stays.
  void RemoveHotspots(int slot);
  // Every window goes; the shown flag stays.
  void ReleaseHotspots();
  bool HotspotsShown() const;
  void ProjectManipulators(CANVAS &canvas);
  void DrawManipulators(CANVAS &canvas, platform::DeviceContext *dc,
                        DrawMode mode, int width);

  BASE3D *Object() const { return object_; }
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

  BASE3D *object_;

private:
  std::vector<std::unique_ptr<MANIPULATOR>> manipulators_;
};

} // namespace tav
