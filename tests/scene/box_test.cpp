/*
 * Checks how a Box keeps or replaces its representation as its evaluation flag and mode change,
 * and that the geometry follows its transforms. The state test sends one box through a chain of
 * steps, so what a step expects depends on the state left by the step before. A mark in the first
 * vertex shows whether the representation object survived. The other tests compare bounds, copies
 * and triangle counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/triangle_collection.h"
#include "scene/box.h"
#include "scene/polynomial.h"

namespace tav {
namespace {

struct Step {
  const char *label;
  std::function<void(Box &)> change;
  std::int16_t type;
  bool kept; // the representation object of the previous step is kept
  std::uint8_t representationUse;
};

// Tells a kept representation from a new one at the same address: new
// vertices have w = 0 and transforms keep w.
void Mark(B_REP &rep) {
  if (rep.VertexCount() == 0)
    rep.Allocate(1);
  rep.Vertices()[0].w = 42.0f;
}

bool IsMarked(const B_REP &rep) {
  return rep.VertexCount() > 0 && rep.Vertices()[0].w == 42.0f;
}

TEST(BoxTest, BuildAndUpdateFollowTheEvaluationState) {
  const Step steps[] = {
      {"build with a representation", [](Box &b) { b.BuildRepresentation(); },
       510, true, 1},
      {"update on its own", [](Box &b) { b.UpdateRepresentation(); }, 510, true,
       1},
      {"evaluate as wireframe",
       [](Box &b) {
         b.SetEvalFlag(1);
         b.UpdateRepresentation();
       },
       401, false, 2},
      {"update evaluated", [](Box &b) { b.UpdateRepresentation(); }, 401, true,
       2},
      {"evaluate as surface",
       [](Box &b) {
         // The flag is still 1 from the wireframe step, so the mode alone turns type 401 into 520.
         b.SetEvalMode(EvalInfo::kEvaluateSurface);
         b.UpdateRepresentation();
       },
       520, false, 2},
      {"build while evaluated", [](Box &b) { b.BuildRepresentation(); }, 520,
       true, 2},
      {"un-evaluate",
       [](Box &b) {
         b.SetEvalFlag(0);
         b.UpdateRepresentation();
       },
       510, false, 1},
  };
  Box box;
  // The first step expects a kept object, so the representation made by the constructor needs its
  // mark before the loop.
  Mark(*box.GetRepresentation());
  for (const Step &s : steps) {
    SCOPED_TRACE(s.label);
    s.change(box);
    B_REP *rep = box.GetRepresentation();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->TypeId(), s.type);
    EXPECT_EQ(IsMarked(*rep), s.kept);
    EXPECT_EQ(box.GetRepresentationUse(), s.representationUse);
    // Renews the mark for the next step. Without it, a step after a replacement would look like
    // another replacement.
    Mark(*rep);
  }
}

TEST(BoxTest, CubeIsPlacedByLcsAndFollowsTransforms) {
  Box box;
  box.Scale({2, 3, 4});
  // Deleting first makes the build place new vertices by the scaled frame, while the later
  // translation moves existing ones. The cube then spans 0 to (2, 3, 4), and the shift by 1 gives
  // (1, 1, 1) to (3, 4, 5).
  box.DeleteRepresentation();
  box.BuildRepresentation();
  box.Translate({1, 1, 1});
  const BoundingBox expected{{1, 1, 1}, {3, 4, 5}};
  EXPECT_EQ(BoundsOf(box.GetRepresentation()->Vertices()), expected);

  const Box copy(box);
  ASSERT_NE(copy.GetRepresentation(), nullptr);
  EXPECT_NE(copy.GetRepresentation(), box.GetRepresentation());
  EXPECT_EQ(BoundsOf(copy.GetRepresentation()->Vertices()), expected);
}

TEST(BoxTest, HiddenSurfaceTrianglesAreTheCubesOwn) {
  Box box;
  TriangleCollection counting;
  box.Evaluate(counting);
  EXPECT_EQ(counting.vertexCount, 8u);
  EXPECT_EQ(counting.triangleCount, 12u);

  // The polynomial has no triangles to give.
  Polynomial polynomial;
  TriangleCollection none;
  polynomial.Evaluate(none);
  EXPECT_EQ(none.vertexCount, 0u);
  EXPECT_EQ(none.triangleCount, 0u);
}

} // namespace
} // namespace tav
