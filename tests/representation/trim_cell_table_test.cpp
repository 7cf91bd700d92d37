#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "csg_test_pieces.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "representation/trim_edges.h"
#include "representation/trim_polygons.h"

namespace tav {
namespace {

using test::NeighbourhoodRemover;
using test::SquarePiece;
using test::TrimBlock;

// One cell of side 10 in the plane y = 0 (u along x, v along z). A removed
// corner takes the square of half side 5 around it, so every crossing lies
// near the middle of its side.
struct NamedPoint {
  const char *name;
  Vector3 at;
};
constexpr std::array<NamedPoint, 8> kCellPoints = {{
    {"c0", {0, 0, 0}},
    {"c1", {10, 0, 0}},
    {"c2", {0, 0, 10}},
    {"c3", {10, 0, 10}},
    {"B", {5, 0, 0}},
    {"T", {5, 0, 10}},
    {"L", {0, 0, 5}},
    {"R", {10, 0, 5}},
}};

// The name of the cell point within the tolerance of v, or "?".
std::string NameOf(const Vector3 &v) {
  for (const NamedPoint &p : kCellPoints) {
    const Vector3 d = v - p.at;
    if (Dot(d, d) <= 1.0)
      return p.name;
  }
  return "?";
}

struct CellCase {
  int code;
  const char *triangles; // TrimPolygons, counter-clockwise in (u, v)
  const char *edges;     // TrimEdges, pass 1
};

// The kept part of the cell and its boundary for every combination of
// removed corners (bit k: corner ck removed).
constexpr CellCase kCellCases[] = {
    {0, "c0 c1 c3, c0 c3 c2", ""},
    {1, "B c1 c3, B c3 L, L c3 c2", "B L"},
    {2, "c0 B c2, B R c2, R c3 c2", "B R"},
    {3, "L R c3, L c3 c2", "L R"},
    {4, "c0 c1 L, c1 T L, c1 c3 T", "L T"},
    {5, "B c1 c3, B c3 T", "B T"},
    {6, "c0 B L, c3 T R", "L T, B R"},
    {7, "c3 T R", "T R"},
    {8, "c0 c1 R, c0 R T, c0 T c2", "T R"},
    {9, "B c1 R, c2 L T", "L B, T R"},
    {10, "c0 B T, c0 T c2", "B T"},
    {11, "c2 L T", "L T"},
    {12, "c0 c1 R, c0 R L", "L R"},
    {13, "c1 R B", "B R"},
    {14, "c0 B L", "B L"},
    {15, "", ""},
};

class CellTable : public testing::Test {
protected:
  void RemoveCorners(int code) {
    for (int k = 0; k < 4; ++k) {
      if ((code & (1 << k)) != 0)
        group.removedPoints.push_back(kCellPoints[k].at);
    }
  }

  NeighbourhoodRemover group;
  std::unique_ptr<Polygon3D> piece = SquarePiece(10);
};

// Number of corners removed and of sides whose two corners differ.
int RemovedCorners(int code) {
  return (code & 1) + ((code >> 1) & 1) + ((code >> 2) & 1) + ((code >> 3) & 1);
}
int CrossedSides(int code) {
  const auto removed = [code](int k) { return (code >> k) & 1; };
  return (removed(0) != removed(1)) + (removed(2) != removed(3)) +
         (removed(0) != removed(2)) + (removed(1) != removed(3));
}

TEST_F(CellTable, TrianglesOfEveryCellCode) {
  piece->SetBlock(TrimBlock(2)); // one cell; the short v list stays 0, 1
  for (const CellCase &c : kCellCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    group.removedPoints.clear();
    RemoveCorners(c.code);
    PolyhedralContainer result;
    TrimPolygons(&group, *piece, result);

    const auto vertices = result.Vertices();
    std::string names;
    for (const Triangle &t : result.Triangles()) {
      if (!names.empty())
        names += ", ";
      names += NameOf(vertices[t.a]) + " " + NameOf(vertices[t.b]) + " " +
               NameOf(vertices[t.c]);
      // Counter-clockwise in (u, v) = (x, z).
      const Vector3 ab = vertices[t.b] - vertices[t.a];
      const Vector3 ac = vertices[t.c] - vertices[t.a];
      EXPECT_GT(double{ab.x} * ac.z - double{ab.z} * ac.x, 0.0);
    }
    EXPECT_EQ(names, c.triangles);
    // Kept corners and one vertex per crossed side: no crossing twice.
    EXPECT_EQ(result.VertexCount(),
              static_cast<std::uint32_t>(4 - RemovedCorners(c.code) +
                                         CrossedSides(c.code)));
  }
}

TEST_F(CellTable, TrimCurveEdgesOfEveryCellCode) {
  // No isoparametric values: only the trim curve of one cell.
  piece->SetBlock(TrimBlock(2, {}, {}, 2, 2));
  for (const CellCase &c : kCellCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    group.removedPoints.clear();
    RemoveCorners(c.code);
    EdgeContainer result;
    TrimEdges(&group, *piece, result);

    const auto vertices = result.Vertices();
    std::string names;
    for (const Edge &e : result.Edges()) {
      if (!names.empty())
        names += ", ";
      names += NameOf(vertices[e.a]) + " " + NameOf(vertices[e.b]);
    }
    EXPECT_EQ(names, c.edges);
    EXPECT_EQ(result.VertexCount(),
              static_cast<std::uint32_t>(CrossedSides(c.code)));
  }
}

TEST_F(CellTable, OppositeCornersRemovedLeaveTwoSeparateTriangles) {
  piece->SetBlock(TrimBlock(2));
  RemoveCorners(6);
  PolyhedralContainer result;
  TrimPolygons(&group, *piece, result);
  ASSERT_EQ(result.TriangleCount(), 2u);
  const Triangle a = result.Triangles()[0];
  const Triangle b = result.Triangles()[1];
  for (std::uint32_t x : {a.a, a.b, a.c})
    for (std::uint32_t y : {b.a, b.b, b.c})
      EXPECT_NE(x, y);
}

} // namespace
} // namespace tav
