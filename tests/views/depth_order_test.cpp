#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "views/depth_order.h"

namespace tav {
namespace {

// The order of the pairs (depth, index) by the comparison sort.
std::vector<std::uint32_t> ComparisonOrder(const std::vector<float> &depths) {
  std::vector<std::pair<float, std::uint32_t>> pairs;
  for (std::size_t i = 0; i < depths.size(); ++i)
    pairs.emplace_back(depths[i], static_cast<std::uint32_t>(i));
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::uint32_t> order;
  for (const auto &pair : pairs)
    order.push_back(pair.second);
  return order;
}

TEST(DepthOrderTest, OrdersAsTheComparisonSortOfDepthAndIndex) {
  // Depths of every sign and size, many equal, both zeros among them, in
  // runs short and long enough for either way of sorting.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          1.0000001f,
                          -2.5e7f,
                          3.0e-40f, // below the normal range
                          -3.0e-40f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          kInf,
                          -kInf,
                          123.456f};
  std::mt19937 random(17);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
  std::uniform_real_distribution<float> spread(-1000.0f, 1000.0f);
  for (const std::size_t n : {0u, 1u, 2u, 300u, 511u, 512u, 5000u, 100000u}) {
    SCOPED_TRACE(n);
    std::vector<float> depths(n);
    for (std::size_t i = 0; i < n; ++i)
      depths[i] = i % 3 == 0 ? spread(random) : values[pick(random)];
    EXPECT_EQ(IndicesByDepth(depths), ComparisonOrder(depths));
  }
  // Depths that share their upper bytes, or all of them.
  std::vector<float> close(4000), same(4000, 7.0f);
  for (std::size_t i = 0; i < close.size(); ++i)
    close[i] = 1.0f + static_cast<float>(i % 97) * 1e-7f;
  EXPECT_EQ(IndicesByDepth(close), ComparisonOrder(close));
  EXPECT_EQ(IndicesByDepth(same), ComparisonOrder(same));
}

} // namespace
} // namespace tav
