/*
 * Draws four kinds of representation into a RecordingCanvas and compares the recorded segments
 * with the expected ones. The tests cover which elements a detail level picks, stopping at the
 * first hit, and the projection cache kept per viewport slot. The first drawing in a slot projects
 * the vertices and later ones reuse the result, until the cache is invalidated or the vertices
 * move. Offsetting or scaling a projection edits the cached points directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "representation/b_rep_connectionlist_surface.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/b_rep_parametric_surface.h"
#include "representation/b_rep_parametric_wire.h"
#include "representation/detail_level.h"
#include "representation/test_canvases.h"

namespace tav {
namespace {

using test::RecordingCanvas;

constexpr DetailLevel kFull{DetailLevel::kFull, 1};

DetailLevel Skip(std::int16_t step) { return {DetailLevel::kSkip, step}; }
DetailLevel Box(std::int16_t step) { return {DetailLevel::kBox, step}; }

// Vertex i lies at x = i, so a drawn segment names its vertices by x.
std::vector<Vector3> PointsAlongX(std::size_t n) {
  std::vector<Vector3> points;
  for (std::size_t i = 0; i < n; ++i)
    points.push_back({static_cast<float>(i), 0.0f, 0.0f});
  return points;
}

// Reads each segment back as a pair of vertex indices. This holds only for points from
// PointsAlongX on a canvas that does not shift x; y is ignored.
std::vector<std::pair<int, int>> DrawnPairs(const RecordingCanvas &canvas) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto &s : canvas.segments)
    pairs.emplace_back(static_cast<int>(s.a.x), static_cast<int>(s.b.x));
  return pairs;
}

// The constructor sets the vertex count and the points are copied over its vertices. Nothing has
// been drawn yet, so there is no cached projection to go stale.
B_REP_PARAMETRIC_WIRE Polyline(std::size_t n) {
  B_REP_PARAMETRIC_WIRE wire(static_cast<std::uint32_t>(n));
  const auto points = PointsAlongX(n);
  std::copy(points.begin(), points.end(), wire.Vertices().begin());
  return wire;
}

// With step s the line joins vertices 0, s, 2s and so on while the next index exists. Eleven
// vertices at step 3 reach 9; the next would be 12, so the line ends there instead of being drawn
// on to vertex 10.
TEST(ParametricWireDraw, StepsThroughTheVerticesAndLeavesTheRestOut) {
  struct Case {
    std::size_t vertices;
    DetailLevel detail;
    std::vector<std::pair<int, int>> segments;
  };
  const std::vector<Case> cases = {
      {10, Skip(3), {{0, 3}, {3, 6}, {6, 9}}},
      {11, Skip(3), {{0, 3}, {3, 6}, {6, 9}}}, // vertex 10 is left out
      {4, kFull, {{0, 1}, {1, 2}, {2, 3}}},
      {4, Box(2), {{0, 1}, {1, 2}, {2, 3}}},  // only edge lists skip at Box
      {4, Skip(0), {{0, 1}, {1, 2}, {2, 3}}}, // a zero step draws everything
      {3, Skip(3), {}},                       // step capped at 3 vertices
      {1, kFull, {}},
      {0, kFull, {}},
  };
  for (const Case &c : cases) {
    auto wire = Polyline(c.vertices);
    RecordingCanvas canvas;
    // False means that no segment was reported as a hit, which also holds when nothing was drawn.
    EXPECT_FALSE(wire.Draw(canvas, c.detail));
    EXPECT_EQ(DrawnPairs(canvas), c.segments)
        << c.vertices << " vertices, level " << c.detail.level << " step "
        << c.detail.step;
  }
}

// Edge lists apply the step at Box as well as at Skip. The cap keeps at least the first edge:
// Box(30) on 12 edges becomes step 12, which picks edge 0 alone.
TEST(EdgeListDraw, SkipAndBoxUseTheStepCappedAtTheEdgeCount) {
  // 12 edges (i, i + 1): a drawn segment starts at its edge's index.
  std::vector<Edge> edges;
  for (std::uint32_t i = 0; i < 12; ++i)
    edges.push_back({i, i + 1});
  B_REP_CONNECTIONLIST_WIRE rep(PointsAlongX(13), edges);
  struct Case {
    DetailLevel detail;
    std::vector<int> drawnEdges;
  };
  const std::vector<Case> cases = {
      {kFull, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {Skip(5), {0, 5, 10}},
      {Box(5), {0, 5, 10}},
      {Box(30), {0}},
      {Skip(-1), {0}}, // the step is unsigned: 65535, capped
  };
  for (const Case &c : cases) {
    RecordingCanvas canvas;
    rep.Draw(canvas, c.detail);
    std::vector<int> drawn;
    for (const auto &[a, b] : DrawnPairs(canvas)) {
      // Skipping drops whole edges and never joins across the gap, unlike a polyline, whose longer
      // steps connect distant vertices.
      EXPECT_EQ(b, a + 1);
      drawn.push_back(a);
    }
    EXPECT_EQ(drawn, c.drawnEdges) << "step " << c.detail.step;
  }
}

TEST(EdgeListDraw, EdgesNamingMissingVerticesAreLeftOut) {
  // Only vertices 0 to 2 exist, so {1, 7} is passed over, and the valid edge after it must still
  // be drawn.
  B_REP_CONNECTIONLIST_WIRE rep(PointsAlongX(3),
                                std::vector<Edge>{{0, 1}, {1, 7}, {1, 2}});
  RecordingCanvas canvas;
  rep.Draw(canvas, kFull);
  EXPECT_EQ(DrawnPairs(canvas),
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

TEST(TriangleListDraw, DrawsTheThreeSidesOfEverySthTriangle) {
  const std::vector<Triangle> triangles = {
      {0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}};
  B_REP_CONNECTIONLIST_SURFACE rep(PointsAlongX(6), triangles);
  RecordingCanvas full;
  rep.Draw(full, kFull);
  // Sides shared by neighbouring triangles are drawn once for each triangle: 4 triangles of 3
  // sides give 12 segments.
  EXPECT_EQ(full.segments.size(), 12u);
  RecordingCanvas skip;
  // Step 2 picks triangles 0 and 2, each drawn as a closed loop of three sides.
  rep.Draw(skip, Skip(2));
  EXPECT_EQ(DrawnPairs(skip),
            (std::vector<std::pair<int, int>>{
                {0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}));
  // Triangle lists ignore the step at Box, so all 12 segments return.
  RecordingCanvas box;
  rep.Draw(box, Box(2));
  EXPECT_EQ(box.segments.size(), 12u);
}

// The step picks whole rows and columns; the points along a chosen line are all kept. Skip(2)
// takes rows 0 and 2 and columns 0 and 2, giving 2 * 2 + 2 * 3 = 10 segments. A step beyond both
// counts still draws the first row and first column.
TEST(ParametricSurfaceDraw, RowsThenColumnsWithAnUncappedStep) {
  ParametricSurfaceInfo lists;
  lists.uValues = {0.0f, 0.25f, 0.5f, 0.75f};
  lists.vValues = {0.0f, 0.5f, 1.0f};
  B_Rep_Parametric_Surface mesh(lists);
  // Update computes the vertices from the surface; this plane puts parameter (u, v) at view point
  // (u, v), as the coordinate checks below rely on.
  mesh.Update(test::PlaneSurface{});
  struct Case {
    DetailLevel detail;
    std::size_t segments;
  };
  // 4 rows of 3 points (2 segments each), 3 columns of 4 points (3 each).
  const std::vector<Case> cases = {
      {kFull, 4 * 2 + 3 * 3},
      {Skip(2), 2 * 2 + 2 * 3},
      {Skip(10), 1 * 2 + 1 * 3},
      {Box(2), 4 * 2 + 3 * 3},
  };
  for (const Case &c : cases) {
    RecordingCanvas canvas;
    mesh.Draw(canvas, c.detail);
    EXPECT_EQ(canvas.segments.size(), c.segments) << "step " << c.detail.step;
  }
  // The first row runs along v at u = 0, the first column along u at v = 0.
  RecordingCanvas canvas;
  mesh.Draw(canvas, kFull);
  EXPECT_EQ(canvas.segments[0].a, (ViewPoint{0.0f, 0.0f}));
  EXPECT_EQ(canvas.segments[0].b, (ViewPoint{0.0f, 0.5f}));
  // The four rows of two segments fill indices 0 to 7, so index 8 starts the first column.
  EXPECT_EQ(canvas.segments[8].a, (ViewPoint{0.0f, 0.0f}));
  EXPECT_EQ(canvas.segments[8].b, (ViewPoint{0.25f, 0.0f}));
}

// An offset of 1 brings vertex 2 to exactly 20000, still drawable. An offset of 1.5 brings it to
// 20000.5, which flags it in slot 2 and drops edge {1, 2} there, leaving one segment.
TEST(Draw, AnEdgeOutOfRangeInOneViewportIsStillDrawnInTheOthers) {
  // Vertex 2 sits at x = 19999; the slots shift x by their own offset.
  B_REP_CONNECTIONLIST_WIRE rep(
      std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {19999, 0, 0}},
      std::vector<Edge>{{0, 1}, {1, 2}});
  struct Case {
    std::int16_t slot;
    float dx;
    std::size_t segments;
  };
  const std::vector<Case> cases = {
      {0, 0.0f, 2}, {1, 1.0f, 2} /* exactly 20000 */, {2, 1.5f, 1}, {3, 0, 2}};
  for (const Case &c : cases) {
    RecordingCanvas canvas(c.slot, c.dx);
    rep.Draw(canvas, kFull);
    EXPECT_EQ(canvas.segments.size(), c.segments) << "slot " << c.slot;
    EXPECT_EQ(rep.Outside(c.slot)[2], c.segments == 1 ? OUT_OF_RANGE : 0);
  }
  // Drawing in slot 0 again uses its own cache, not slot 2's flags.
  RecordingCanvas again(0);
  rep.Draw(again, kFull);
  EXPECT_EQ(again.segments.size(), 2u);
  EXPECT_EQ(again.projectCalls, 0);
}

TEST(Draw, StopsAtTheFirstHitOfEveryKind) {
  // Representations of a few hundred segments, handed to the canvas in
  // runs: a hit anywhere, within the first run, at the end of one or at the
  // start of the next, stops the drawing right there, after the segments
  // before it in their order.
  ParametricSurfaceInfo lists;
  // Twelve rows and twelve columns of 11 segments each make 264, enough for every hit position
  // tried below.
  for (int i = 0; i < 12; ++i) {
    lists.uValues.push_back(static_cast<float>(i));
    lists.vValues.push_back(static_cast<float>(i));
  }
  std::vector<Edge> edges;
  for (std::uint32_t i = 0; i < 400; ++i)
    edges.push_back({i, i + 1});
  std::vector<Triangle> triangles;
  // Stepping by 3 gives triangles without common vertices: i runs from 0 to 396, so 133 triangles
  // draw 399 segments.
  for (std::uint32_t i = 0; i + 2 < 401; i += 3)
    triangles.push_back({i, i + 1, i + 2});
  const std::vector<std::function<std::unique_ptr<B_REP>()>> makers = {
      [&] {
        return std::make_unique<B_REP_CONNECTIONLIST_WIRE>(PointsAlongX(401),
                                                           edges);
      },
      [&] {
        return std::make_unique<B_REP_CONNECTIONLIST_SURFACE>(PointsAlongX(401),
                                                              triangles);
      },
      [&] { return std::make_unique<B_REP_PARAMETRIC_WIRE>(Polyline(401)); },
      [&] {
        auto mesh = std::make_unique<B_Rep_Parametric_Surface>(lists);
        mesh->Update(test::PlaneSurface{});
        return mesh;
      },
  };
  for (const auto &make : makers) {
    auto rep = make();
    RecordingCanvas all;
    EXPECT_FALSE(rep->Draw(all, kFull)) << "type " << rep->TypeId();
    // The last hit position is 257. A shorter drawing would end before reaching it, and the test
    // would no longer show that a hit stops it.
    ASSERT_GT(all.segments.size(), 260u) << "type " << rep->TypeId();
    // Positions count from 1, and the segment that is hit is itself recorded, so a hit at position
    // n leaves exactly n segments.
    for (const std::size_t hit : {1u, 2u, 127u, 128u, 129u, 256u, 257u}) {
      RecordingCanvas canvas;
      canvas.hitAt = hit;
      EXPECT_TRUE(rep->Draw(canvas, kFull)) << "type " << rep->TypeId();
      ASSERT_EQ(canvas.segments.size(), hit) << "type " << rep->TypeId();
      for (std::size_t k = 0; k < hit; ++k) {
        EXPECT_EQ(canvas.segments[k].a, all.segments[k].a);
        EXPECT_EQ(canvas.segments[k].b, all.segments[k].b);
      }
    }
  }
}

TEST(ProjectionCache, ProjectsOncePerViewportUntilInvalidated) {
  auto rep = Polyline(4);
  RecordingCanvas slot0(0), slot1(1);
  rep.Draw(slot0, kFull);
  rep.Draw(slot0, kFull);
  // The counter counts projection passes, not points: four vertices drawn twice give 1.
  EXPECT_EQ(slot0.projectCalls, 1);
  EXPECT_TRUE(rep.ProjectionValid(0));
  EXPECT_FALSE(rep.ProjectionValid(1));
  rep.Draw(slot1, kFull);
  EXPECT_EQ(slot1.projectCalls, 1);

  rep.InvalidateProjections();
  for (int k = 0; k < kViewportSlots; ++k)
    EXPECT_FALSE(rep.ProjectionValid(k));
  rep.Draw(slot0, kFull);
  EXPECT_EQ(slot0.projectCalls, 2);

  // Moving the vertices makes the next drawing project the new positions.
  rep.TranslateAll({10.0f, 0.0f, 0.0f});
  // A new canvas starts its count at zero but uses slot 0 again, so one call shows that
  // TranslateAll dropped that slot's cached projection.
  RecordingCanvas moved(0);
  rep.Draw(moved, kFull);
  EXPECT_EQ(moved.projectCalls, 1);
  EXPECT_EQ(moved.segments.front().a, (ViewPoint{10.0f, 0.0f}));
}

TEST(ProjectionCache, OffsetAndScaleChangeOneViewportAndRecomputeFlags) {
  auto rep = Polyline(3); // x = 0, 1, 2
  RecordingCanvas slot0(0), slot1(1);
  rep.Project(slot0);
  rep.Project(slot1);
  // The offset is added to the cached view points: (2, 0) becomes (7, -1). The third component,
  // 99, has no effect.
  rep.OffsetProjection(0, {5.0f, -1.0f, 99.0f});
  EXPECT_EQ(rep.Projected(0)[2], (ViewPoint{7.0f, -1.0f}));
  EXPECT_EQ(rep.Projected(1)[2], (ViewPoint{2.0f, 0.0f}));

  // Both coordinates scale by the first factor; the others are not read.
  rep.ScaleProjection(0, {10000.0f, 0.0f, 0.0f});
  EXPECT_EQ(rep.Projected(0)[0], (ViewPoint{50000.0f, -10000.0f}));
  EXPECT_EQ(rep.Outside(0)[0], OUT_OF_RANGE);
  EXPECT_EQ(rep.Outside(1)[0], 0);
  EXPECT_TRUE(rep.ProjectionValid(0)); // still the cached picture

  RecordingCanvas draw(0);
  rep.Draw(draw, kFull);
  EXPECT_EQ(draw.projectCalls, 0);
  EXPECT_TRUE(draw.segments.empty()); // every point now beyond the range
}

// The slots -1 and 4 lie just outside the usable range 0 to 3. Draw must give up before it
// projects anything, and it reports no hit.
TEST(ProjectionCache, ACanvasWithoutAViewportSlotDrawsNothing) {
  auto rep = Polyline(3);
  for (std::int16_t slot : {std::int16_t{-1}, std::int16_t{4}}) {
    RecordingCanvas canvas(slot);
    EXPECT_FALSE(rep.Draw(canvas, kFull));
    EXPECT_TRUE(canvas.segments.empty());
    EXPECT_EQ(canvas.projectCalls, 0);
  }
}

} // namespace
} // namespace tav
