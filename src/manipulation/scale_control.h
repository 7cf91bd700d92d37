#pragma once

#include "geometry/vector3.h"
#include "manipulation/control.h"

namespace tav {

// Scales its object along its own axes. Every scale value is held at least
// 0.1 away from zero with its sign, so an object never collapses; negative
// values mirror it.
//
// Its manipulators are three axis handles, one per local axis.
class ScaleControl : public CONTROL {
public:
  explicit ScaleControl(BASE3D *object);

  std::string_view GetHotspotClass() const override {
    return "ScaleControlWindow";
  }
  // Scales along the object's own axes by the (clamped) factors.
  void ApplyLocal(const Vector3 &factors) override;
  // Scales by the (clamped) factors with the object's world scale.
  void ApplyWorld(const Vector3 &factors) override;
  // Scales all three axes alike so that axis k gets the clamped length.
  void ScaleUniformTo(int axis, float length) override;
  // Every axis gets the clamped length.
  void SetAllAxisLengths(float length) override;
  // ScaleAxisTo.
  void AlongAxis(int axis, float length) override;
  // Axis k alone gets the clamped length.
  void ScaleAxisTo(int axis, float length);
  // Handle k takes local axis k with its length and the object's extent
  // along it.
  void UpdateManipulators() override;

private:
  // The object becomes S x Lcs for the local diagonal scale S.
  void ScaleLocally(double sx, double sy, double sz);
  // clamp(length) / |axis k|, or 0 for an axis too short to scale.
  double FactorFor(int axis, float length) const;
};

} // namespace tav
