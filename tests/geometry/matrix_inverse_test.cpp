/*
 * Checks matrix inversion through its two methods, chosen by a global switch: the adjugate method
 * when it is off and elimination when it is on. Shared cases run once with each setting, and
 * separate tests cover nearly singular input, where the methods disagree. Failures are reported in
 * message boxes, so each inversion test records them. Determinants and the adjugate are also
 * tested directly.
 */
#include <gtest/gtest.h>

#include "fake_main_window.h"
#include "geometry/matrix_builders.h"
#include "geometry/matrix_inverse.h"
#include "geometry/symbolic_inversion.h"
#include "geometry_matchers.h"
#include "platform/message_box.h"

namespace tav {
namespace {

using platform::ScopedMessageBoxRecorder;
using test::NearMatrix;

// Runs each test with both inversion methods and restores the switch.
class InvertTest : public testing::TestWithParam<bool> {
protected:
  void SetUp() override { SetSymbolicMatrixInversion(GetParam()); }
  // The switch is global and outlives the test. Leaving it on would break later tests that count
  // on the adjugate method or on the switch being off at the start.
  void TearDown() override { SetSymbolicMatrixInversion(false); }

  test::FakeMainWindow mainWindow;
  ScopedMessageBoxRecorder boxes;
};

TEST(SymbolicInversionTest, IsOffAtStartAndCanBeToggled) {
  EXPECT_FALSE(SymbolicMatrixInversion());
  SetSymbolicMatrixInversion(true);
  EXPECT_TRUE(SymbolicMatrixInversion());
  SetSymbolicMatrixInversion(false);
  EXPECT_FALSE(SymbolicMatrixInversion());
}

TEST(DeterminantTest, ExpandsAlongTheFirstRow) {
  // Along the first row this is 2 * (3 - 2) - 0 + 1 * (1 - 3) = 0. The vector form below gives 24
  // + 10 - 12 = 22.
  EXPECT_EQ(Determinant3(2, 0, 1, 1, 3, 2, 1, 1, 1), 0.0);
  EXPECT_EQ(Determinant3(Vector3(1, 2, 3), Vector3(0, 4, 5), Vector3(1, 0, 6)),
            22.0);
  const Matrix4 m(2, 0, 0, 1, 0, 3, 0, 0, 0, 0, 4, 0, 1, 0, 0, 1);
  EXPECT_EQ(Determinant4(m), 12.0);
  // adj(M) x M = det(M) x I.
  EXPECT_TRUE(NearMatrix(Adjugate(m) * m, Matrix4(12.0), 1e-12));
}

TEST_P(InvertTest, InvertsARegularMatrix) {
  // The scale factors give a determinant of 2 * -3 * 0.5 = -3, and the other factors leave it
  // alone. The matrix therefore mirrors as well, and is far from singular.
  const Matrix4 m = Scaling(2, -3, 0.5) * Shearing(0.3, 0.1, -0.2) *
                    RotationXYZ(0.4, -1.1, 2.5) * Translation(5, -7, 9);
  Matrix4 inverse = m;
  EXPECT_TRUE(Invert(inverse));
  EXPECT_TRUE(NearMatrix(m * inverse, Matrix4(), 1e-12));
  // A permutation needs the pivot search past the first row.
  const Matrix4 swap(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0);
  // Swapping twice restores the order, so this matrix is its own inverse and can be compared
  // exactly. Its first diagonal element is 0 and cannot serve as a pivot.
  inverse = swap;
  EXPECT_TRUE(Invert(inverse));
  EXPECT_EQ(inverse, swap);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_P(InvertTest, SingularMatrixIsReportedAndLeftUnchanged) {
  const Matrix4 zeroRow(1, 2, 3, 0, 0, 0, 0, 0, 7, 8, 9, 0, 1, 1, 1, 1);
  Matrix4 m = zeroRow;
  EXPECT_FALSE(Invert(m));
  EXPECT_EQ(m, zeroRow);
  ASSERT_EQ(boxes.Records().size(), 1u);
  const auto &box = boxes.Records()[0];
  // Both methods refuse the zero row, but their boxes differ: elimination shows one without an
  // owner, the adjugate method one owned by the registered main window.
  if (GetParam()) {
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "TAV: The Demo");
    EXPECT_EQ(box.text, "Singular matrix, no inverse");
  } else {
    EXPECT_EQ(box.owner, &mainWindow);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Singular matrix, no inverse!\n");
  }
  EXPECT_EQ(box.Buttons(), platform::MbOk);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, InvertTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                           return info.param ? "Elimination" : "Adjugate";
                         });

TEST(InvertAdjugateTest, NearlySingularMatrixIsReportedButStillInverted) {
  ScopedMessageBoxRecorder boxes;
  Matrix4 m = UniformScaling(1e-3); // determinant 1e-9
  // A false result does not mean the matrix is unchanged. An exactly singular one is left alone,
  // as tested above, but here the box appears and the inverse is still written.
  EXPECT_FALSE(Invert(m));
  EXPECT_TRUE(NearMatrix(m, UniformScaling(1e3), 1e-9));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].owner, nullptr); // no main window yet
}

TEST(InvertEliminationTest, TinyButNonZeroPivotsStillInvert) {
  SetSymbolicMatrixInversion(true);
  ScopedMessageBoxRecorder boxes;
  Matrix4 m = UniformScaling(1e-3);
  EXPECT_TRUE(Invert(m));
  EXPECT_TRUE(NearMatrix(m, UniformScaling(1e3), 1e-9));
  EXPECT_TRUE(boxes.Records().empty());
  // A plain test has no TearDown, so the switch is put back by hand. The checks above use EXPECT,
  // which carries on after a failure, so this line is still reached.
  SetSymbolicMatrixInversion(false);
}

} // namespace
} // namespace tav
