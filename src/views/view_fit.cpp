#include "views/view_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "scene/group.h"
#include "views/viewport.h"

namespace tav {

namespace {

std::array<Vector3, 8> CornersOf(const BoundingBox &box) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[static_cast<std::size_t>(i)] = {(i & 1) ? box.max.x : box.min.x,
                                            (i & 2) ? box.max.y : box.min.y,
                                            (i & 4) ? box.max.z : box.min.z};
  return corners;
}

bool IsBelow(const REAL_OBJECT &object, const REAL_OBJECT &ancestor) {
  for (const GROUP *p = object.GetParent(); p; p = p->GetParent())
    if (p == &ancestor)
      return true;
  return false;
}

} // namespace

bool FitViewToBox(Viewport &view, BASE3D *root, const BoundingBox &box,
                  float fill) {
  const float w = static_cast<float>(view.ClientRect().Width());
  const float h = static_cast<float>(view.ClientRect().Height());
  if (w < 2.0f || h < 2.0f)
    return false;
  float minX = std::numeric_limits<float>::max(), maxX = -minX;
  float minY = minX, maxY = -minX;
  for (const Vector3 &corner : CornersOf(box)) {
    const ViewPoint p = view.Project(corner);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!std::isfinite(maxX - minX) || !std::isfinite(maxY - minY))
    return false;
  // A box seen edge-on (or a point) is fitted by its other extent only.
  const float sx = maxX - minX > 0.0f ? fill * w / (maxX - minX)
                                      : std::numeric_limits<float>::max();
  const float sy = maxY - minY > 0.0f ? fill * h / (maxY - minY)
                                      : std::numeric_limits<float>::max();
  float factor = std::min(sx, sy);
  if (factor == std::numeric_limits<float>::max())
    factor = 1.0f;
  if (!std::isfinite(factor) || !(factor > 0.0f))
    return false;
  // The zoom scales view coordinates about the window centre; the pan then
  // brings the box's middle there.
  view.Zoom(root, factor);
  view.Pan(root,
           {-factor * (minX + maxX) / 2.0f, -factor * (minY + maxY) / 2.0f});
  return true;
}

std::optional<CameraPlacement> FitCameraToBox(const Matrix4 &frame,
                                              const ViewPoint &filmScale,
                                              const platform::Rect &client,
                                              const BoundingBox &box,
                                              float fill) {
  const Vector3 right = RowVector(frame, 0);
  const Vector3 up = RowVector(frame, 1);
  const Vector3 ahead = RowVector(frame, 2);
  const double w = Length(right), h = Length(up), d = Length(ahead);
  const double halfW = fill * client.Width() / 2.0;
  const double halfH = fill * client.Height() / 2.0;
  if (w < kMinNormalizableLength || h < kMinNormalizableLength ||
      d < kMinNormalizableLength || halfW <= 0.0 || halfH <= 0.0)
    return std::nullopt;
  const Vector3 dir = ahead * (1.0 / d);
  const Vector3 centre = (box.min + box.max) * 0.5f;
  // Scaled alike, the axes keep the field of view. Placed at centre - k dir,
  // a point centre + q is seen at x = sx (q.right / w) d / (w (q.dir + k))
  // pixels (y alike): each corner asks for a least k. The near limit of the
  // view (a depth of a hundredth of the direction, which becomes k) asks
  // for another.
  constexpr double kNearShare = 0.02;
  double k = 0.0;
  for (const Vector3 &corner : CornersOf(box)) {
    const Vector3 q = corner - centre;
    const double along = Dot(q, dir);
    const double needX =
        std::abs(filmScale.x * Dot(q, right) / w) * d / (w * halfW);
    const double needY =
        std::abs(filmScale.y * Dot(q, up) / h) * d / (h * halfH);
    k = std::max(
        {k, std::max(needX, needY) - along, -along / (1.0 - kNearShare)});
  }
  if (!std::isfinite(k) || k < kMinNormalizableLength)
    return std::nullopt;
  return CameraPlacement{centre - dir * k, static_cast<float>(k)};
}

std::optional<BoundingBox> BoxWithout(GROUP &root, const REAL_OBJECT *left) {
  std::optional<BoundingBox> box;
  for (REAL_OBJECT *child : root.Children()) {
    if (child == left)
      continue;
    std::optional<BoundingBox> part;
    if (left && IsBelow(*left, *child)) {
      if (GROUP *group = child->AsGroup())
        part = BoxWithout(*group, left);
    } else {
      part = child->MaxExtent();
    }
    if (!part)
      continue;
    if (box)
      Union(*box, *part);
    else
      box = part;
  }
  return box;
}

} // namespace tav
