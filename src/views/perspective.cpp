#include "views/perspective.h"

#include <cmath>
#include <numbers>

namespace tav {

PERSPECTIVE::PERSPECTIVE(ViewKind kind, std::string_view title,
                         const Vector3 &normal, std::int16_t planeAxis)
    : Viewport(kind, title, normal, planeAxis,
               {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}) {}

Matrix4 PERSPECTIVE::GetViewMatrix() { return Matrix4::Identity(); }

float PERSPECTIVE::GetDirectionLength() { return 1.0f; }

float PERSPECTIVE::GetFilmWidth() { return 1.0f; }

float PERSPECTIVE::GetFilmHeight() { return 1.0f; }

float PERSPECTIVE::GetFieldOfView() const {
  return static_cast<float>(2.0 * std::atan(1.0 / zoom_) * 180.0 /
                            std::numbers::pi);
}

ViewPoint PERSPECTIVE::FilmScale() {
  const float width = GetFilmWidth();
  const float height = GetFilmHeight();
  const float aspect = width / height;
  // The client rectangle starts at (0, 0): right and bottom are its size.
  const float rw = static_cast<float>(clientRect_.right / 2) * 0.97f;
  const float rh = static_cast<float>(clientRect_.bottom / 2) * 0.97f;
  if (height / rh >= width / rw)
    return {rh * aspect, rh};
  return {rw, rw / aspect};
}

void PERSPECTIVE::ProjectPoints(Vector3 *points, ViewPoint *out,
                                std::uint8_t *flags, std::uint32_t count,
                                bool inPlace) {
  const Matrix4 m = GetViewMatrix();
  const ViewPoint scale = FilmScale();
  const float nearLimit = inPlace ? kNearInPlace : kNearCopy;
  for (std::uint32_t i = 0; i < count; ++i) {
    Vector3 eye = TransformPoint(points[i], m);
    bool flagged = false;
    // Also catches a depth that is not a number.
    if (!(eye.z >= nearLimit)) {
      eye.z = kBehindDepth;
      flagged = true;
    }
    const float x = eye.x * scale.x / eye.z;
    const float y = eye.y * scale.y / eye.z;
    if (inPlace) {
      points[i].x = x;
      points[i].y = y;
      points[i].z = eye.z;
    }
    out[i] = {x, y};
    flags[i] = (flagged || IsUndrawable(x, y)) ? OUT_OF_RANGE : 0;
  }
}

ViewPoint PERSPECTIVE::ProjectInPlace(Vector3 &) { return {}; }

Vector3 PERSPECTIVE::Unproject(const ViewPoint &) { return kOrigin; }

} // namespace tav
