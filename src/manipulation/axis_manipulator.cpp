/*
 * Places a scale handle along one local axis and turns drags of its tip into new axis lengths. The
 * handle is modelled along +Y and carried to the object by a frame matrix. GetUsableDirection
 * picks a drag plane and stores its normal per viewport slot; GetDragPlaneNormal only reads that
 * store, so it gives the zero vector until a plane has been chosen for the slot.
 */
#include "manipulation/axis_manipulator.h"

#include <cmath>
#include <memory>

#include "geometry/matrix_builders.h"
#include "manipulation/control.h"
#include "manipulation/manipulator_inputs.h"
#include "representation/scale_control_edge_rep.h"
#include "scene/base3d.h"
#include "views/viewport.h"

namespace tav {

namespace {

// The codes of the two local planes that contain axis k: 0 XY, 1 XZ, 2 ZY.
constexpr int kPlanesOfAxis[3][2] = {{0, 1}, {0, 2}, {1, 2}};

// A frame whose second row is the unit vector u: the handle is built along
// +Y and turned with it.
Matrix4 FrameAlong(const Vector3 &u) {
  // The cross product below vanishes when its operands are parallel, so a u close to the Z axis
  // takes X as its reference instead.
  const Vector3 reference =
      std::fabs(u.z) < 0.9f ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
  const Vector3 a = Normalized(Cross(u, reference));
  const Vector3 b = Cross(a, u);
  Matrix4 m = Matrix4::Identity();
  const Vector3 rows[3] = {a, u, b};
  for (int r = 0; r < 3; ++r) {
    m(r, 0) = rows[r].x;
    m(r, 1) = rows[r].y;
    m(r, 2) = rows[r].z;
  }
  return m;
}

} // namespace

void AxisManipulator::BuildShape() {
  representations_.clear();
  representations_.push_back(std::make_unique<ScaleControlEdgeRep>());
}

void AxisManipulator::UpdateShape() {
  const Vector3 c = control_.GetCentre();
  const Vector3 tip = c + axis_ * length_;
  hotspots_[0] = tip;
  if (representations_.empty())
    return;
  B_REP &handle = *representations_[0];
  handle.UpdateScaleControl(static_cast<float>(tav::Length(tip - c)),
                            CurrentManipulatorInputs().handleSize);
  handle.TransformAll(FrameAlong(Normalized(axis_)) * Translation(c));
}

Vector3 AxisManipulator::GetDragPlaneNormal(Viewport &view) {
  return IsViewportSlot(view.index)
             ? viewPlaneNormal_[static_cast<std::size_t>(view.index)]
             : Vector3{};
}

Vector3 AxisManipulator::GetUsableDirection(Viewport &view) {
  const int k = axisIndex_ >= 0 && axisIndex_ <= 2 ? axisIndex_ : 2;
  BASE3D &object = *control_.Object();
  const Vector3 n1 = Normalized(object.GetPlaneNormalAxis(kPlanesOfAxis[k][0]));
  const Vector3 n2 = Normalized(object.GetPlaneNormalAxis(kPlanesOfAxis[k][1]));
  const double m = Dot(view.Normal(), n1);
  const double o = Dot(view.Normal(), n2);
  Vector3 chosen;
  // With m = 0.1 and o = -0.5 this test fails and the next one picks n2. When both values lie
  // within 0.2 of zero, chosen stays the zero vector.
  if ((m > o && m > 0.2) || (m < o && m < -0.2))
    chosen = n1;
  else if ((o > m && o > 0.2) || (o < m && o < -0.2))
    chosen = n2;
  if (IsViewportSlot(view.index))
    viewPlaneNormal_[static_cast<std::size_t>(view.index)] = chosen;
  return chosen;
}

void AxisManipulator::DragTo(const Vector3 &p) {
  const Vector3 d = p - control_.GetCentre();
  // This drops the length of the stored axis, which UpdateShape multiplies into the tip, so
  // SetAxis has to supply it again before the next update.
  axis_ = Normalized(axis_);
  // The cursor offset is projected onto the unit axis and measured in units of length_: a
  // projection of 6 with length_ = 2 gives t = 3. length_ must not be zero.
  const float t = static_cast<float>(Dot(axis_, d) / length_);
  if (CurrentManipulatorInputs().uniformScale)
    control_.ScaleUniformTo(axisIndex_, t);
  else
    control_.AlongAxis(axisIndex_, t);
}

} // namespace tav
