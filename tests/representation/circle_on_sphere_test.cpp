#include <gtest/gtest.h>

#include <cmath>

#include "geometry/sin_cos_table.h"
#include "representation/parametric_circle_on_sphere_brep.h"

namespace tav {
namespace {

// Point i of the circle from table index t, tilt p and turn q.
Vector3 Expected(std::uint32_t t, double p, double q) {
  const SinCos &e = SharedSinCosTable()[t];
  return {static_cast<float>(e.cosine * std::cos(q) -
                             e.sine * std::cos(p) * std::sin(q)),
          static_cast<float>(e.sine * std::sin(p)),
          static_cast<float>(e.cosine * std::sin(q) +
                             e.sine * std::cos(p) * std::cos(q))};
}

TEST(CircleOnSphere, TableStepAndClosure) {
  struct Case {
    std::uint32_t points;
    std::uint32_t step;
  };
  const float tilt = 0.4f, turn = -1.1f;
  for (const Case c : {Case{25, 30}, Case{24, 31}, Case{2, 720}}) {
    ParametricCircleOnSphereBrep circle(c.points, tilt, turn);
    EXPECT_EQ(circle.TypeId(), 211);
    EXPECT_EQ(circle.PointCount(), c.points);
    EXPECT_EQ(ParametricCircleOnSphereBrep::TableStep(c.points), c.step);
    const auto v = circle.Vertices();
    ASSERT_EQ(v.size(), c.points);
    for (std::uint32_t i = 0; i + 1 < c.points; ++i)
      EXPECT_EQ(v[i], Expected(i * c.step % 720, tilt, turn)) << i;
    EXPECT_EQ(v.back(), v.front()) << c.points << " points";
  }
}

TEST(CircleOnSphere, TwentyFivePointsCloseByThemselves) {
  // 24 steps of 30 come back to table index 0 (720 modulo 720), so the last
  // point is the table's own start, not a forced copy.
  ParametricCircleOnSphereBrep circle(25, 0.3f, 0.2f);
  EXPECT_EQ(circle.Vertices()[24], Expected(0, 0.3f, 0.2f));
  // 23 steps of 31 end at index 713: the forced closure moves that point.
  ParametricCircleOnSphereBrep open(24, 0.3f, 0.2f);
  EXPECT_NE(Expected(713, 0.3f, 0.2f), Expected(0, 0.3f, 0.2f));
  EXPECT_EQ(open.Vertices()[23], Expected(0, 0.3f, 0.2f));
}

TEST(CircleOnSphere, UpdateMovesThePointsOnTheUnitSphere) {
  ParametricCircleOnSphereBrep circle(13);
  circle.UpdateCircle(1.0f, 2.0f);
  for (const Vector3 &p : circle.Vertices())
    EXPECT_NEAR(Length(p), 1.0, 1e-6);
  EXPECT_EQ(circle.Vertices()[1], Expected(60, 1.0f, 2.0f));
  // Without tilt and turn the circle lies in the XZ plane.
  circle.UpdateCircle(0.0f, 0.0f);
  for (const Vector3 &p : circle.Vertices())
    EXPECT_EQ(p.y, 0.0f);
}

TEST(CircleOnSphere, DegenerateCountsStayOnTheFirstEntry) {
  ParametricCircleOnSphereBrep one(1, 0.5f, 0.5f);
  ASSERT_EQ(one.VertexCount(), 1u);
  EXPECT_EQ(one.Vertices()[0], Expected(0, 0.5f, 0.5f));
  ParametricCircleOnSphereBrep none(0);
  EXPECT_EQ(none.VertexCount(), 0u);
}

} // namespace
} // namespace tav
