/*
 * Checks that a matrix can be split into scale, shear, rotation and translation and rebuilt from
 * them. Points are row vectors, so the factors apply from left to right in that same order. Where
 * the split is not unique, the tests fix which answer is chosen or compare the rebuilt matrix
 * instead of the parts.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/matrix_builders.h"
#include "geometry/transform_components.h"
#include "geometry_matchers.h"

namespace tav {
namespace {

using test::NearMatrix;
using test::NearVector;

TEST(DecomposeTest, RecoversScaleShearRotationAndTranslation) {
  const Matrix4 m = Scaling(2, 3, 4) * Shearing(0.5, 0, 0) *
                    RotationXYZ(0.1, 0.2, 0.3) * Translation(1, 2, 3);
  const TransformComponents parts = Decompose(m);
  EXPECT_TRUE(NearVector(parts.scale, Vector3(2, 3, 4)));
  EXPECT_NEAR(parts.shear.xy, 0.5, 1e-6);
  EXPECT_NEAR(parts.shear.xz, 0.0, 1e-6);
  EXPECT_NEAR(parts.shear.yz, 0.0, 1e-6);
  EXPECT_TRUE(NearVector(parts.rotation, Vector3(0.1f, 0.2f, 0.3f)));
  EXPECT_EQ(parts.translation, Vector3(1, 2, 3));
}

TEST(DecomposeTest, MirroringMatrixGetsAllScaleFactorsNegative) {
  // A mirrored X equals all three axes mirrored followed by a half turn about X. The scale
  // therefore comes back as (-1, -1, -1), and the rotation differs from the one put in, so the
  // matrix is compared instead.
  const Matrix4 m = Scaling(-1, 1, 1) * RotationXYZ(0.2, 0.3, 0.4);
  const TransformComponents parts = Decompose(m);
  EXPECT_TRUE(NearVector(parts.scale, Vector3(-1, -1, -1)));
  EXPECT_TRUE(NearMatrix(Compose(parts), m));
}

TEST(DecomposeTest, XAxisAlongZReportsTheTurnAboutZInX) {
  // The quarter turn about Y lays the X axis along -Z, so turns about X and about Z share one line
  // and cannot be told apart. Decompose sets the Z angle to zero, and a turn of 0.4 about Z
  // becomes -0.4 about X.
  const Matrix4 m = RotationY(std::numbers::pi / 2) * RotationZ(0.4);
  const TransformComponents parts = Decompose(m);
  EXPECT_TRUE(
      NearVector(parts.rotation, Vector3(-0.4f, std::numbers::pi / 2, 0.0f)));
  EXPECT_TRUE(NearMatrix(RotationXYZ(parts.rotation), m));
}

TEST(DecomposeTest, ComposeOfTheComponentsGivesTheMatrixBack) {
  const TransformComponents cases[] = {
      {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{0.5f, 7, 0.1f}, {0, 0, 0}, {3, -1.2f, 2.9f}, {-4, 0, 11}},
      {{2, 3, 4}, {0.3f, -0.4f, 0.7f}, {-0.5f, 1.0f, -2.5f}, {1, 2, 3}},
      {{-2, -0.5f, -1}, {0.1f, 0.2f, -0.3f}, {1.4f, -0.3f, 0.2f}, {0, 1, 0}},
      {{1, 1, 1}, {0, 0, 0}, {0.7f, -1.5707f, 0}, {0, 0, 0}},
  };
  for (const TransformComponents &c : cases) {
    const Matrix4 m = Compose(c);
    // Matrices are compared, not components, because different angles can describe one rotation.
    // The last case has a Y angle just short of -pi/2, close to the position where the X and Z
    // turns merge.
    EXPECT_TRUE(NearMatrix(Compose(Decompose(m)), m, 1e-4))
        << "scale " << c.scale.x << ", rotation " << c.rotation.x << ", "
        << c.rotation.y << ", " << c.rotation.z;
  }
}

} // namespace
} // namespace tav
