#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "csg_test_pieces.h"
#include "representation/clipped_segments.h"
#include "representation/trim_grid.h"

namespace tav {
namespace {

using test::NeighbourhoodRemover;
using test::SquarePiece;

// An iso line of six samples at x = 0, 10, ..., 50 on a flat piece; a
// removed sample takes (x - 5, x + 5), so every boundary lies halfway
// between two samples.
struct LineCase {
  const char *pattern; // K kept, R removed, per sample
  bool mergeStraight;
  const char *edges; // x of the ends, rounded to whole units
  std::uint32_t vertexCount;
};

constexpr LineCase kLineCases[] = {
    {"KKKKKK", true, "0-50", 2},
    {"KKKKKK", false, "0-10 10-20 20-30 30-40 40-50", 6},
    {"KKRRKK", true, "0-15 35-50", 4},
    {"KKRRKK", false, "0-10 10-15 35-40 40-50", 6},
    {"RKKKKR", true, "5-45", 2},
    {"RKKKKR", false, "5-10 10-20 20-30 30-40 40-45", 6},
    {"KRKRKR", true, "0-5 15-25 35-45", 6},
    {"KRKRKR", false, "0-5 15-20 20-25 35-40 40-45", 8},
    {"RRRRRR", true, "", 0},
};

TEST(ClippedSegments, KeptPartsOfAnIsoLine) {
  auto piece = SquarePiece(50);
  const std::vector<float> u = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  const std::vector<float> v = {0.0f};
  for (const LineCase &c : kLineCases) {
    SCOPED_TRACE(testing::Message()
                 << c.pattern << " merge " << c.mergeStraight);
    NeighbourhoodRemover group;
    for (int k = 0; k < 6; ++k) {
      if (c.pattern[k] == 'R')
        group.removedPoints.push_back({10.0f * k, 0, 0});
    }
    TrimGrid grid;
    grid.Sample(&group, *piece, u, v);
    std::vector<Vector3> vertices;
    std::vector<Edge> edges;
    ClippedSegments segments(vertices, edges, 1.0f, &group, *piece);
    segments.ResetChain();
    for (std::size_t i = 1; i < 6; ++i)
      segments.AddClippedSegment(grid, i - 1, i, c.mergeStraight);

    std::string text;
    for (const Edge &e : edges) {
      if (!text.empty())
        text += " ";
      text += std::to_string(std::lround(vertices[e.a].x)) + "-" +
              std::to_string(std::lround(vertices[e.b].x));
    }
    EXPECT_EQ(text, c.edges);
    EXPECT_EQ(vertices.size(), c.vertexCount);
  }
}

TEST(ClippedSegments, ResetChainStartsANewLine) {
  // Two kept lines one after the other must not share a vertex.
  auto piece = SquarePiece(10);
  NeighbourhoodRemover group;
  TrimGrid grid;
  const std::vector<float> values = {0.0f, 1.0f};
  grid.Sample(&group, *piece, values, values);
  std::vector<Vector3> vertices;
  std::vector<Edge> edges;
  ClippedSegments segments(vertices, edges, 1.0f, &group, *piece);
  segments.ResetChain();
  segments.AddClippedSegment(grid, grid.Index(0, 0), grid.Index(0, 1), true);
  segments.ResetChain();
  segments.AddClippedSegment(grid, grid.Index(1, 0), grid.Index(1, 1), true);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices[edges[1].a], (Vector3{10, 0, 0}));
  EXPECT_EQ(vertices[edges[1].b], (Vector3{10, 0, 10}));
}

} // namespace
} // namespace tav
