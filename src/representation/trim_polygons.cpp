#include "representation/trim_polygons.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/crossing_cache.h"
#include "representation/evaluated_output.h"
#include "representation/parametric_surface_block.h"
#include "representation/piece_block.h"
#include "representation/polyhedral_container.h"
#include "representation/trim_grid.h"

namespace tav {

namespace {

// The points a cell's triangles are made of: its corners and the crossings
// on its sides.
enum CellPoint : std::uint8_t { C0, C1, C2, C3, B, T, L, R };

struct CellTriangles {
  int count;
  std::array<std::array<CellPoint, 3>, 3> triangles;
};

// Per cell code (in order 0 .. 15) the kept part of the cell, counter-
// clockwise in (u, v).
constexpr std::array<CellTriangles, 16> kCellTable = {{
    {2, {{{C0, C1, C3}, {C0, C3, C2}}}}, // 0: nothing removed
    {3, {{{B, C1, C3}, {B, C3, L}, {L, C3, C2}}}},
    {3, {{{C0, B, C2}, {B, R, C2}, {R, C3, C2}}}},
    {2, {{{L, R, C3}, {L, C3, C2}}}},
    {3, {{{C0, C1, L}, {C1, T, L}, {C1, C3, T}}}},
    {2, {{{B, C1, C3}, {B, C3, T}}}},
    {2, {{{C0, B, L}, {C3, T, R}}}}, // 6: two separate corners
    {1, {{{C3, T, R}}}},
    {3, {{{C0, C1, R}, {C0, R, T}, {C0, T, C2}}}},
    {2, {{{B, C1, R}, {C2, L, T}}}},
    {2, {{{C0, B, T}, {C0, T, C2}}}},
    {1, {{{C2, L, T}}}},
    {2, {{{C0, C1, R}, {C0, R, L}}}},
    {1, {{{C1, R, B}}}},
    {1, {{{C0, B, L}}}},
    {0, {}}, // 15: all removed
}};

constexpr std::uint32_t kNoVertex = std::numeric_limits<std::uint32_t>::max();

} // namespace

void TrimPolygons(GROUP *group, HAS_TEXTURE &piece,
                  PolyhedralContainer &container, float tolerance) {
  const ParametricSurfaceBlock *block = ParametricBlockOf(piece);
  if (block == nullptr)
    return;
  const std::vector<float> &uValues = block->squareMesh.uValues;
  std::vector<float> vValues = block->squareMesh.vValues;
  if (vValues.size() < 3)
    vValues = UniformParameters(uValues.size() < 2 ? 15 : uValues.size());

  TrimGrid grid;
  grid.Sample(group, piece, uValues, vValues);
  const std::size_t samples = grid.UCount() * grid.VCount();

  std::vector<Vector3> vertices;
  std::vector<Triangle> triangles;
  vertices.reserve(kEvaluatedVertexCapacity);
  triangles.reserve(kEvaluatedTriangleCapacity);
  std::vector<std::uint32_t> output(samples, kNoVertex);
  for (std::size_t k = 0; k < samples; ++k) {
    if (!grid.Removed(k)) {
      output[k] = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back(grid.Point(k));
    }
  }

  CrossingCache crossings(grid, vertices, tolerance, group, piece);
  crossings.WalkCells([&](const GridCell &cell) {
    const std::array<std::uint32_t, 8> index = {
        output[cell.c0], output[cell.c1], output[cell.c2], output[cell.c3],
        cell.b,          cell.t,          cell.l,          cell.r};
    const CellTriangles &entry = kCellTable[cell.code];
    for (int k = 0; k < entry.count; ++k) {
      const auto &corners = entry.triangles[k];
      triangles.push_back(
          {index[corners[0]], index[corners[1]], index[corners[2]]});
    }
  });

  container.Assign(vertices, triangles);
}

} // namespace tav
