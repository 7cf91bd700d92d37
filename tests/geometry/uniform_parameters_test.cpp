#include <gtest/gtest.h>

#include "geometry/uniform_parameters.h"

namespace tav {
namespace {

TEST(UniformParametersTest, EvenlySpacedValuesFromZero) {
  EXPECT_EQ(UniformParameters(0), std::vector<float>{});
  EXPECT_EQ(UniformParameters(1), std::vector<float>{0.0f});
  EXPECT_EQ(UniformParameters(2), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(UniformParameters(5),
            (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

  // Values are accumulated, so the last one may miss 1 by rounding.
  const std::vector<float> eleven = UniformParameters(11);
  ASSERT_EQ(eleven.size(), 11u);
  float expected = 0.0f;
  for (float value : eleven) {
    EXPECT_EQ(value, expected);
    expected += 0.1f;
  }

  std::vector<float> list{7.0f, 8.0f, 9.0f};
  UniformParameters(list, 3);
  EXPECT_EQ(list, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

} // namespace
} // namespace tav
