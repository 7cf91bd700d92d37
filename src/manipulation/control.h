#pragma once

#include <string_view>

#include "geometry/vector3.h"
#include "views/detail_level.h"

namespace tav {

namespace platform {
class DeviceContext;
}

class BASE3D;
class CANVAS;
class PositionControl;
class VertexPositionControl;

// The part of a scene object that changes the object in one way (move,
// scale, rotate, move one control point). The object owns its controls; a
// control only points back at its object.
//
// The manipulators a control shows on screen (its handles and hot-spot
// windows) attach to the manipulator operations below; until they exist
// those operations do nothing.
class CONTROL {
public:
  explicit CONTROL(BASE3D *object) : object_(object) {}
  CONTROL(const CONTROL &) = delete;
  CONTROL &operator=(const CONTROL &) = delete;
  // Controls are deleted through this base by their object.
  virtual ~CONTROL() = default;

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

  // Manipulator operations.
  void ShowHotspots(bool) {}
  void ReleaseHotspots() {}
  void ProjectManipulators(CANVAS &) {}
  void DrawManipulators(CANVAS &, platform::DeviceContext *, DrawMode, int) {}

  BASE3D *Object() const { return object_; }

protected:
  // Local axis k of the object, normalised when it is at least 1e-6 long.
  Vector3 UnitAxis(int k) const;

  BASE3D *object_;
};

} // namespace tav
