#include "representation/trim_edges.h"

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/clipped_segments.h"
#include "representation/crossing_cache.h"
#include "representation/edge_container.h"
#include "representation/evaluated_output.h"
#include "representation/parametric_surface_block.h"
#include "representation/piece_block.h"
#include "representation/trim_grid.h"
#include "scene/has_texture.h"

namespace tav {

namespace {

// The sides of a cell whose crossings an edge of the trim curve joins.
enum CellSide : std::uint8_t { B, T, L, R };

struct CellEdges {
  int count;
  std::array<std::array<CellSide, 2>, 2> edges;
};

// Per cell code (in order 0 .. 15) the piece of the boundary crossing the
// cell.
constexpr std::array<CellEdges, 16> kCellTable = {{
    {0, {}}, // 0: nothing removed
    {1, {{{B, L}}}},
    {1, {{{B, R}}}},
    {1, {{{L, R}}}},
    {1, {{{L, T}}}},
    {1, {{{B, T}}}},
    {2, {{{L, T}, {B, R}}}}, // 6: two separate corners
    {1, {{{T, R}}}},
    {1, {{{T, R}}}},
    {2, {{{L, B}, {T, R}}}}, // 9: two separate corners
    {1, {{{B, T}}}},
    {1, {{{L, T}}}},
    {1, {{{L, R}}}},
    {1, {{{B, R}}}},
    {1, {{{B, L}}}},
    {0, {}}, // 15: all removed
}};

// Pass 1: the boundary between the kept and the removed samples.
void AddTrimCurve(TrimGrid &grid, const std::vector<float> &uValues,
                  const std::vector<float> &vValues, float tolerance,
                  GROUP *group, HAS_TEXTURE &piece,
                  std::vector<Vector3> &vertices, std::vector<Edge> &edges) {
  grid.Sample(group, piece, uValues, vValues);
  CrossingCache crossings(grid, vertices, tolerance, group, piece);
  crossings.WalkCells([&](const GridCell &cell) {
    const std::array<std::uint32_t, 4> index = {cell.b, cell.t, cell.l, cell.r};
    const CellEdges &entry = kCellTable[cell.code];
    for (int k = 0; k < entry.count; ++k)
      edges.push_back({index[entry.edges[k][0]], index[entry.edges[k][1]]});
  });
}

} // namespace

void TrimEdges(GROUP *group, HAS_TEXTURE &piece, EdgeContainer &container,
               float tolerance) {
  const ParametricSurfaceBlock *block = ParametricBlockOf(piece);
  if (block == nullptr)
    return;
  const IsoParametricSurfaceInfo &iso = block->isoEdges;
  const std::vector<float> uValues = UniformParameters(iso.uSteps);
  const std::vector<float> vValues =
      UniformParameters(iso.vSteps < 3 ? iso.uSteps : iso.vSteps);
  const std::int16_t kind = piece.PieceKind();

  std::vector<Vector3> vertices;
  std::vector<Edge> edges;
  vertices.reserve(kEvaluatedVertexCapacity);
  edges.reserve(kEvaluatedEdgeCapacity);
  // One grid for the three passes: its storage grows to the largest.
  TrimGrid grid;
  AddTrimCurve(grid, uValues, vValues, tolerance, group, piece, vertices,
               edges);

  ClippedSegments segments(vertices, edges, tolerance, group, piece);
  // Pass 2: lines of constant u, straight on the polygon, cylinder, cone and
  // disc.
  grid.Sample(group, piece, iso.uValues, vValues);
  const bool straightInV = kind == 1 || kind == 2;
  for (std::size_t i = 0; i < grid.UCount(); ++i) {
    segments.ResetChain();
    for (std::size_t j = 1; j < grid.VCount(); ++j)
      segments.AddClippedSegment(grid, grid.Index(i, j - 1), grid.Index(i, j),
                                 straightInV);
  }
  // Pass 3: lines of constant v, straight only on the polygon.
  grid.Sample(group, piece, uValues, iso.vValues);
  const bool straightInU = kind == 1;
  for (std::size_t j = 0; j < grid.VCount(); ++j) {
    segments.ResetChain();
    for (std::size_t i = 1; i < grid.UCount(); ++i)
      segments.AddClippedSegment(grid, grid.Index(i - 1, j), grid.Index(i, j),
                                 straightInU);
  }

  container.Assign(vertices, edges);
}

} // namespace tav
