#include "scene/polygon3d.h"

namespace tav {

namespace {

// (1 - t) a + t b in double, rounded once.
Vector3 Mix(const Vector3 &a, const Vector3 &b, double t) {
  return {static_cast<float>((1.0 - t) * a.x + t * b.x),
          static_cast<float>((1.0 - t) * a.y + t * b.y),
          static_cast<float>((1.0 - t) * a.z + t * b.z)};
}

} // namespace

Polygon3D::Polygon3D() {
  SetDefaultSettings(0, 0, {}, {}, 10, 10);
  RepresentationUse = kUseSpeedBrep;
}

Polygon3D::Polygon3D(const Polygon3D &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other),
      vertexCount_(other.vertexCount_), vertices_(other.vertices_) {
  if (vertexCount_ > 0)
    BuildDisplay();
}

void Polygon3D::EvaluateGrid(std::span<Vector3> points,
                             std::span<const float> uValues,
                             std::span<const float> vValues) const {
  if (vertexCount_ != 4)
    return;
  const Vector3 &p0 = vertices_[0];
  const Vector3 &p1 = vertices_[1];
  const Vector3 &p2 = vertices_[2];
  const Vector3 &p3 = vertices_[3];
  FillGrid(points, uValues, vValues, [&](float u, float v) {
    // A and B are kept as floats, as the points are.
    const Vector3 a = Mix(p0, p1, u);
    const Vector3 b = Mix(p3, p2, u);
    return Mix(a, b, v);
  });
}

void Polygon3D::SetVertex(std::size_t index, const Vector3 &point) {
  if (index < vertexCount_)
    vertices_[index] = point;
}

void Polygon3D::AddVertex(const Vector3 &point) {
  if (vertexCount_ < kMaxVertices)
    vertices_[vertexCount_++] = point;
}

void Polygon3D::SetControlPoint(int i, int, int, const Vector3 &point) {
  if (i >= 0)
    SetVertex(static_cast<std::size_t>(i), point);
}

bool Polygon3D::IsInside(const Vector3 &point) {
  return ToLocal(point).y < 0.0f;
}

} // namespace tav
