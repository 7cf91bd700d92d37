#include "views/user_view.h"

#include "geometry/matrix_builders.h"
#include "geometry/plane_geometry.h"
#include "views/view_inputs.h"

namespace tav {

UserView::UserView()
    : Viewport(ViewKind::User, "User view", Vector3(0, 0, 1), kPlaneXY,
               {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}) {}

const Matrix4 &UserView::ViewMatrix() {
  if (!matrixValid_) {
    viewMatrix_ = UniformScaling(zoom_) * RotationYX(angles_.x, angles_.y);
    matrixValid_ = true;
  }
  return viewMatrix_;
}

void UserView::ProjectPoints(Vector3 *points, ViewPoint *out,
                             std::uint8_t *flags, std::uint32_t count,
                             bool inPlace) {
  const Matrix4 &m = ViewMatrix();
  for (std::uint32_t i = 0; i < count; ++i) {
    const Vector3 q = TransformPoint(points[i], m);
    const float x = q.x + pan_.x;
    const float y = q.y + pan_.y;
    if (inPlace) {
      points[i].x = x;
      points[i].y = y;
      points[i].z = q.z;
    }
    out[i] = {x, y};
    flags[i] = IsUndrawable(x, y) ? OUT_OF_RANGE : 0;
  }
}

void UserView::Zoom(BASE3D *root, float factor) {
  matrixValid_ = false;
  Viewport::Zoom(root, factor);
}

void UserView::SetAngles(const Vector3 &angles) {
  angles_ = angles;
  matrixValid_ = false;
}

void UserView::ViewingRay(const ViewPoint &q, Vector3 &start,
                          Vector3 &direction) {
  // The inverse rotation: about x by -a, then about y by -b.
  const Matrix4 inverse = RotationX(-angles_.x) * RotationY(-angles_.y);
  start = TransformPoint(Vector3(q.x, q.y, 0.0f), inverse);
  direction = TransformPoint(Vector3(q.x, q.y, 1.0f), inverse) - start;
  normal_ = -direction;
}

Vector3 UserView::Unproject(const ViewPoint &q) {
  const WorkingPlaneInputs inputs = CurrentWorkingPlane();
  Vector3 start, direction;
  ViewingRay(q, start, direction);
  const Vector3 hit = IntersectLinePlane(PlaneNormal(inputs.axis),
                                         inputs.Origin(), start, direction);
  // The parallel-ray sentinel is passed on as it is, not snapped.
  if (hit == kParallelLinePoint)
    return hit;
  return Snapped(hit, inputs.snapOn, inputs.snapSpacing);
}

Vector3 UserView::UnprojectOnPlane(const ViewPoint &q,
                                   const Vector3 &planePoint,
                                   const Vector3 &planeNormal) {
  const WorkingPlaneInputs inputs = CurrentWorkingPlane();
  Vector3 start, direction;
  ViewingRay(q, start, direction);
  const Vector3 hit =
      IntersectLinePlane(planeNormal, planePoint, start, direction);
  if (hit == kParallelLinePoint)
    return hit;
  return Snapped(hit, inputs.snapOn, inputs.snapSpacing);
}

} // namespace tav
