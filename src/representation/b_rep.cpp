#include "representation/b_rep.h"

#include <algorithm>
#include <new>

namespace tav {

B_REP::B_REP(const B_REP &other) : vertices_(other.vertices_) { DropCaches(); }

B_REP &B_REP::operator=(const B_REP &other) {
  if (this != &other) {
    vertices_ = other.vertices_;
    DropCaches();
  }
  return *this;
}

bool B_REP::Allocate(std::uint32_t count) {
  vertices_.assign(count, Vector3{});
  DropCaches();
  return true;
}

void B_REP::Free() {
  vertices_ = {};
  DropCaches();
}

void B_REP::Update(const GridSurface &) {}
void B_REP::UpdateCurveControls(std::span<const Vector3, 4>) {}
void B_REP::UpdatePatchControls(std::span<const Vector3, 16>) {}
void B_REP::UpdateWire() {}
void B_REP::UpdateCircle(float, float) {}
void B_REP::UpdateScaleControl(float, float) {}
void B_REP::UpdateSquare(int, const Vector3 &, float) {}
void B_REP::UpdateBox(const BoundingBox &) {}
void B_REP::UpdateAxes(const Vector3 &, float) {}

void B_REP::Project(CANVAS &canvas) {
  const int k = canvas.index;
  if (!IsViewportSlot(k))
    return;
  // The caches always follow the vertex count; the check keeps a mismatch
  // from ever writing past their end.
  if (projected_[k].size() != vertices_.size()) {
    try {
      projected_[k].resize(vertices_.size());
      outside_[k].resize(vertices_.size());
    } catch (const std::bad_alloc &) {
      projected_[k] = {};
      outside_[k] = {};
      projectionValid_[k] = 0;
      return;
    }
  }
  canvas.ProjectPoints(vertices_.data(), projected_[k].data(),
                       outside_[k].data(), VertexCount(), false);
  projectionValid_[k] = 1;
}

void B_REP::TransformAll(const Matrix4 &m) {
  for (Vector3 &v : vertices_)
    TransformPointInPlace(v, m);
  InvalidateProjections();
}

void B_REP::TranslateAll(const Vector3 &t) {
  for (Vector3 &v : vertices_) {
    v.x += t.x;
    v.y += t.y;
    v.z += t.z;
  }
  InvalidateProjections();
}

void B_REP::ScaleAll(const Vector3 &s) {
  for (Vector3 &v : vertices_) {
    v.x *= s.x;
    v.y *= s.y;
    v.z *= s.z;
  }
  InvalidateProjections();
}

void B_REP::OffsetProjection(int viewport, const Vector3 &offset) {
  if (!IsViewportSlot(viewport))
    return;
  auto &points = projected_[viewport];
  auto &flags = outside_[viewport];
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].x += offset.x;
    points[i].y += offset.y;
    flags[i] = IsOutsideDrawableRange(points[i]) ? OUT_OF_RANGE : 0;
  }
}

void B_REP::ScaleProjection(int viewport, const Vector3 &factors) {
  if (!IsViewportSlot(viewport))
    return;
  auto &points = projected_[viewport];
  auto &flags = outside_[viewport];
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].x *= factors.x;
    points[i].y *= factors.x;
    flags[i] = IsOutsideDrawableRange(points[i]) ? OUT_OF_RANGE : 0;
  }
}

void B_REP::InvalidateProjections() { projectionValid_.fill(0); }

std::span<const ViewPoint> B_REP::Projected(int viewport) const {
  if (!IsViewportSlot(viewport))
    return {};
  return projected_[viewport];
}

std::span<const std::uint8_t> B_REP::Outside(int viewport) const {
  if (!IsViewportSlot(viewport))
    return {};
  return outside_[viewport];
}

bool B_REP::ProjectionValid(int viewport) const {
  return IsViewportSlot(viewport) && projectionValid_[viewport] != 0;
}

bool B_REP::PrepareViewport(CANVAS &canvas) {
  const int k = canvas.index;
  if (!IsViewportSlot(k))
    return false;
  if (!projectionValid_[k] || projected_[k].size() != vertices_.size())
    Project(canvas);
  return projected_[k].size() == vertices_.size();
}

void B_REP::DropCaches() {
  for (int k = 0; k < kViewportSlots; ++k) {
    projected_[k] = {};
    outside_[k] = {};
  }
  InvalidateProjections();
}

std::uint32_t B_REP::StrideFor(const DetailLevel &detail, std::uint32_t count,
                               bool boxToo, bool uncapped) {
  const bool skipping = detail.level == DetailLevel::kSkip ||
                        (boxToo && detail.level == DetailLevel::kBox);
  if (!skipping)
    return 1;
  // The step is compared unsigned, as when two levels are combined; a step
  // of 0 would never advance.
  std::uint32_t step = static_cast<std::uint16_t>(detail.step);
  if (!uncapped)
    step = std::min(step, count);
  return std::max<std::uint32_t>(step, 1);
}

} // namespace tav
