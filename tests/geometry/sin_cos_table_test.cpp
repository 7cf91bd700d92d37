#include <gtest/gtest.h>

#include <cmath>

#include "geometry/sin_cos_table.h"

namespace tav {
namespace {

TEST(SinCosTableTest, SharedTableRunsFromZeroBackToZero) {
  const SinCosTable &table = SharedSinCosTable();
  EXPECT_EQ(&table, &SharedSinCosTable());
  ASSERT_EQ(table.Count(), 720);
  ASSERT_EQ(table.Entries().size(), 720u);
  EXPECT_EQ(table[0].sine, 0.0);
  EXPECT_EQ(table[0].cosine, 1.0);
  // The step is 6.283185307 / 719, a little short of 2 pi / 719: the last
  // entry sits just below the full turn.
  EXPECT_LT(table[719].sine, 0.0);
  EXPECT_GT(table[719].sine, -1e-8);
  EXPECT_NEAR(table[719].cosine, 1.0, 1e-15);
  // Entry i holds (sin, cos) of i steps.
  EXPECT_NEAR(table[180].sine, std::sin(180 * 6.283185307 / 719), 1e-12);
  EXPECT_NEAR(table[180].cosine, std::cos(180 * 6.283185307 / 719), 1e-12);
}

} // namespace
} // namespace tav
