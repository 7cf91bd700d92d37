#pragma once

#include "geometry/vector3.h"
#include "representation/detail_level.h"

namespace tav {

namespace platform {
class DeviceContext;
}

class BASE3D;
class CANVAS;

// What an object and the views need of one of the object's controls: the
// part of a scene object that changes the object in one way (move, scale,
// rotate, move one control point) and shows itself on screen. The object
// owns its controls; a control only points back at its object. The controls
// themselves, with their manipulators and hot-spot windows, live above the
// scene and are made through control_factory.h.
class ObjectControl {
public:
  explicit ObjectControl(BASE3D *object) : object_(object) {}
  ObjectControl(const ObjectControl &) = delete;
  ObjectControl &operator=(const ObjectControl &) = delete;
  // Controls are deleted through this base by their object.
  virtual ~ObjectControl();

  BASE3D *Object() const { return object_; }

  // The point the control works about: the object's location.
  virtual Vector3 GetCentre() const;
  // Radii of the three rotation rings; zero for other controls.
  virtual Vector3 GetRingRadii() const { return {}; }
  // Changes of the object; the default control changes nothing.
  virtual void ApplyLocal(const Vector3 &) {}
  virtual void ApplyWorld(const Vector3 &) {}
  virtual void MoveTo(const Vector3 &) {}
  virtual void ScaleUniformTo(int, float) {}
  virtual void SetAllAxisLengths(float) {}
  virtual void AlongAxis(int, float) {}
  virtual void RotateAboutAxis(const Vector3 &, double) {}
  virtual void RotateByAngles(int, const Vector3 &) {}

  // Places the manipulators after a change of the object.
  virtual void UpdateManipulators() {}
  // Shows the hot spots in every view (the manipulators first follow the
  // object) or hides them.
  virtual void ShowHotspots(bool show) = 0;
  // Every hot-spot window goes; the shown flag stays.
  virtual void ReleaseHotspots() = 0;
  virtual bool HotspotsShown() const = 0;
  virtual void ProjectManipulators(CANVAS &canvas) = 0;
  virtual void DrawManipulators(CANVAS &canvas, platform::DeviceContext *dc,
                                DrawMode mode, int width) = 0;

protected:
  BASE3D *object_;
};

} // namespace tav
