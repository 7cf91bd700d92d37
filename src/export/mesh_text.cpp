#include "export/mesh_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace tav {

char *TriangleText::Reserve() {
  if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_) <
      kMaxLine)
    Flush();
  return end_;
}

void TriangleText::Flush() {
  out_.write(buffer_.data(), end_ - buffer_.data());
  end_ = buffer_.data();
}

VertexTexts::VertexTexts(std::span<const Vector3> vertices) {
  starts_.reserve(vertices.size() + 1);
  // About the length of a vector of short numbers; more is added as
  // needed.
  text_.reserve(vertices.size() * 32);
  for (const Vector3 &v : vertices) {
    nonFinite_ = nonFinite_ || !std::isfinite(v.x) || !std::isfinite(v.y) ||
                 !std::isfinite(v.z);
    starts_.push_back(text_.size());
    char vector[NumberText::kCapacity];
    text_.append(vector, FormatVector(vector, v.x, v.y, v.z));
  }
  starts_.push_back(text_.size());
}

MeshLists ListsOf(const Polyhedral &mesh) {
  B_REP *representation = mesh.GetRepresentation();
  const B_REP_CONNECTIONLIST_SURFACE *list =
      representation != nullptr ? representation->AsSurfaceList() : nullptr;
  if (list == nullptr)
    return {};
  return {list->Vertices(), list->Triangles()};
}

namespace {

// Writes the triangles the filter keeps, each after lead.
template <typename Keep>
void WriteTriangles(std::ostream &out, const Polyhedral &mesh,
                    std::string_view lead, Keep keep) {
  TriangleText text(out);
  ForEachTriangle(out, mesh,
                  [&](const VertexTexts &vertex, std::uint32_t a,
                      std::uint32_t b, std::uint32_t c) {
                    if (!keep(a, b, c))
                      return;
                    char *p = text.Reserve();
                    p = TriangleText::Put(p, lead);
                    p = vertex.Put(p, a);
                    p = TriangleText::Put(p, ", ");
                    p = vertex.Put(p, b);
                    p = TriangleText::Put(p, ", ");
                    p = vertex.Put(p, c);
                    p = TriangleText::Put(p, " }");
                    text.Commit(p);
                  });
}

struct Point {
  double x, y, z;
};

Point Minus(const Point &a, const Point &b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Point Cross(const Point &a, const Point &b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Squared(const Point &a) { return a.x * a.x + a.y * a.y + a.z * a.z; }

// The area below which a triangle is a sliver: its sides' cross product
// against their lengths' product (the sine of the angle between them).
constexpr double kSliver = 1e-12;

// Whether the triangle p1 p2 p3 has an area, measured from p2 as the
// renderers do.
bool HasArea(const Point &p1, const Point &p2, const Point &p3) {
  const Point v1 = Minus(p1, p2);
  const Point v2 = Minus(p3, p2);
  const double normal = Squared(Cross(v1, v2));
  return normal > 0.0 && normal > kSliver * kSliver * Squared(v1) * Squared(v2);
}

// The coordinate as the vector form writes it, read back.
double Written(float value) {
  char text[kMaxNumberChars];
  const char *end = FormatComponent(text, value);
  double written = 0.0;
  std::from_chars(text, end, written);
  return written;
}

Point WrittenPoint(const Vector3 &v) {
  return {Written(v.x), Written(v.y), Written(v.z)};
}

Point PointOf(const Vector3 &v) { return {v.x, v.y, v.z}; }

// The vector form rounds a coordinate c by at most 5e-5 |c| (half a unit
// of its fifth digit) and writes one below 1e-9 as 0.
double MostMoved(const Vector3 &v) {
  const double largest =
      std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  return std::sqrt(3.0) * (5e-5 * largest + 1e-9);
}

} // namespace

bool HasAreaAsWritten(const Vector3 &a, const Vector3 &b, const Vector3 &c) {
  // Most triangles are too large for the rounding to take their area: the
  // cross product moves by at most 2 d (|v1| + |v2|) + 4 d^2 when no corner
  // moves by more than d. Only the others are rounded.
  const Point p1 = PointOf(a), p2 = PointOf(b), p3 = PointOf(c);
  const Point v1 = Minus(p1, p2), v2 = Minus(p3, p2);
  const double d = std::max({MostMoved(a), MostMoved(b), MostMoved(c)});
  const double moved =
      2.0 * d * (std::sqrt(Squared(v1)) + std::sqrt(Squared(v2))) + 4.0 * d * d;
  const double normal = std::sqrt(Squared(Cross(v1, v2)));
  if (normal > 2.0 * moved && HasArea(p1, p2, p3))
    return true;
  return HasArea(WrittenPoint(a), WrittenPoint(b), WrittenPoint(c));
}

TriangleCensus CountTriangles(const Polyhedral &mesh) {
  TriangleCensus census;
  const MeshLists lists = ListsOf(mesh);
  ForEachWhole(lists, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (HasAreaAsWritten(lists.vertices[a], lists.vertices[b],
                         lists.vertices[c]))
      ++census.withArea;
    else
      ++census.withoutArea;
  });
  return census;
}

void WriteTriangleList(std::ostream &out, const Polyhedral &mesh) {
  WriteTriangles(
      out, mesh, "\n      triangle { ",
      [](std::uint32_t, std::uint32_t, std::uint32_t) { return true; });
}

void WriteTrianglesWithArea(std::ostream &out, const Polyhedral &mesh,
                            std::string_view lead) {
  const std::span<const Vector3> vertices = ListsOf(mesh).vertices;
  WriteTriangles(
      out, mesh, lead, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return HasAreaAsWritten(vertices[a], vertices[b], vertices[c]);
      });
}

} // namespace tav
