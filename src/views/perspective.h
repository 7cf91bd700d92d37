#pragma once

#include "geometry/matrix4.h"
#include "views/viewport.h"

namespace tav {

// A perspective view: world points go through the eye matrix, are divided
// by their depth and scaled so that the film rectangle fills 97 % of the
// window with its aspect kept. Pan is ignored; zoom only sets the field of
// view. With the identity eye matrix and a unit film it is the base of the
// camera views.
class PERSPECTIVE : public Viewport {
public:
  // Near limits of the depth: points nearer (or behind the eye) are flagged
  // and get the depth kBehindDepth.
  static constexpr float kNearInPlace = 0.001f;
  static constexpr float kNearCopy = 0.01f;
  static constexpr float kBehindDepth = 0.00001f;

  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool inPlace) override;
  // Neither projects: (0, 0) and the zero vector.
  ViewPoint ProjectInPlace(Vector3 &p) override;
  Vector3 Unproject(const ViewPoint &q) override;
  // 2 atan(1 / zoom) in degrees.
  float GetFieldOfView() const override;
  bool IsOrthogonal() const override { return false; }

  // World to eye.
  virtual Matrix4 GetViewMatrix();
  virtual float GetDirectionLength();
  virtual float GetFilmWidth();
  virtual float GetFilmHeight();

  // The scales of eye x / depth and eye y / depth into view pixels: the film
  // fitted into 97 % of the client rectangle.
  ViewPoint FilmScale();

protected:
  PERSPECTIVE(ViewKind kind, std::string_view title, const Vector3 &normal,
              std::int16_t planeAxis);
};

} // namespace tav
