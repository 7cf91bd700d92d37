/*
 * Builds and places a rotation ring and turns cursor movement into rotations of the object.
 * BuildShape lays out the representations in the order UpdateShape relies on, the ring first and
 * then one wire per hot spot, so it has to run first. DragTo works in increments, from the
 * previous cursor point to the new one.
 */
#include "manipulation/angular_manipulator.h"

#include <memory>
#include <numbers>

#include "geometry/angles.h"
#include "manipulation/control.h"
#include "manipulation/manipulator_inputs.h"
#include "representation/b_rep_parametric_wire.h"
#include "representation/parametric_circle_on_sphere_brep.h"
#include "scene/base3d.h"

namespace tav {

void AngularManipulator::BuildShape() {
  representations_.clear();
  representations_.push_back(
      std::make_unique<ParametricCircleOnSphereBrep>(kRingPoints));
  for (int k = 0; k < 4; ++k)
    representations_.push_back(std::make_unique<B_REP_PARAMETRIC_WIRE>(2));
}

void AngularManipulator::UpdateShape() {
  // Built on the unit circle, then scaled and placed.
  const Vector3 angles = DirectionToAngles(axis_);
  const double tilt = -static_cast<double>(angles.y);
  const double turn = static_cast<double>(angles.x) - std::numbers::pi / 2;
  hotspots_[0] = AnglesToDirection(std::numbers::pi / 4, tilt, turn);
  hotspots_[1] = AnglesToDirection(3 * std::numbers::pi / 4, tilt, turn);
  hotspots_[2] = -hotspots_[0];
  hotspots_[3] = -hotspots_[1];
  const double h = CurrentManipulatorInputs().handleSize;
  // A ring of no size keeps its markers on the hot spots.
  const double r = radius_ != 0.0f ? radius_ : 1.0;
  for (std::size_t k = 0; k < 4 && k + 1 < representations_.size(); ++k) {
    auto markers = representations_[k + 1]->Vertices();
    if (markers.size() < 2)
      continue;
    // Dividing by r cancels the later scaling by the radius, so a marker reaches h to either side
    // of the ring at any ring size. With r = 10 and h = 0.5 the factors 0.95 and 1.05 end up as
    // 9.5 and 10.5.
    markers[0] = hotspots_[k] * ((r - h) / r);
    markers[1] = hotspots_[k] * ((r + h) / r);
    representations_[k + 1]->InvalidateProjections();
  }
  for (auto &rep : representations_)
    rep->UpdateCircle(static_cast<float>(tilt), static_cast<float>(turn));
  Scale({radius_, radius_, radius_});
  Translate(control_.Object()->GetLocation());
}

void AngularManipulator::DragTo(const Vector3 &p) {
  const Vector3 c = control_.GetCentre();
  const Vector3 v1 = p - c;
  const Vector3 v0 = dragPrevious_ - c;
  // A cursor on the centre gives no direction: wait for the next move.
  if (Length(v1) < kMinNormalizableLength ||
      Length(v0) < kMinNormalizableLength) {
    // A usable previous point is kept, so the sweep continues from the last good direction once
    // the cursor leaves the centre.
    if (Length(v0) < kMinNormalizableLength)
      dragPrevious_ = p;
    return;
  }
  double angle = AngleBetween(v1, v0);
  // The cross product points the way v0 moves under a positive turn. With the axis along Z and v0
  // along X it is +Y, so a cursor moving toward -Y gives a negative angle.
  if (Dot(Cross(axis_, v0), v1) < 0.0)
    angle = -angle;
  dragPrevious_ = p;
  control_.RotateAboutAxis(axis_, angle);
}

} // namespace tav
