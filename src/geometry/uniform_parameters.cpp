/*
 * Fills lists with evenly spaced values from 0 by running addition.
 */
#include "geometry/uniform_parameters.h"

namespace tav {

std::vector<float> UniformParameters(std::size_t n) {
  std::vector<float> values;
  if (n == 0)
    return values;
  values.reserve(n);
  values.push_back(0.0f);
  // Returning here keeps n - 1 from being zero in the division below.
  if (n == 1)
    return values;
  const float step = 1.0f / static_cast<float>(n - 1);
  for (std::size_t i = 1; i < n; ++i)
    values.push_back(values.back() + step);
  return values;
}

void UniformParameters(std::vector<float> &list, std::size_t n) {
  list = UniformParameters(n);
}

} // namespace tav
