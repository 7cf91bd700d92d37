#pragma once

#include "geometry/matrix4.h"
#include "views/viewport.h"

namespace tav {

// A parallel view under a free rotation: first by angle b about the y axis,
// then by angle a about the x axis. The combined scale and rotation is
// cached and rebuilt only after a zoom or a change of the angles.
class UserView : public Viewport {
public:
  UserView();

  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool inPlace) override;
  void Zoom(BASE3D *root, float factor) override;
  // The viewing ray through q meets the working plane (snapped afterwards);
  // the ray's reverse becomes the view's normal.
  Vector3 Unproject(const ViewPoint &q) override;
  Vector3 UnprojectOnPlane(const ViewPoint &q, const Vector3 &planePoint,
                           const Vector3 &planeNormal) override;
  // (a, b, 0) in radians.
  void SetAngles(const Vector3 &angles) override;
  Vector3 GetAngles() const override { return angles_; }
  void SetMatrixValid(bool valid) override { matrixValid_ = valid; }
  void SetPlaneAxis(std::int16_t planeAxis) override { planeAxis_ = planeAxis; }

  // Scale x rotation, rebuilt first when stale.
  const Matrix4 &ViewMatrix();
  bool IsMatrixValid() const { return matrixValid_; }

private:
  // The start and direction of the viewing ray through q, in world
  // coordinates; also stores the view's normal.
  void ViewingRay(const ViewPoint &q, Vector3 &start, Vector3 &direction);

  Vector3 angles_;
  Matrix4 viewMatrix_;
  bool matrixValid_ = false;
};

} // namespace tav
