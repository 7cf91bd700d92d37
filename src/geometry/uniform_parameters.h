#pragma once

#include <cstddef>
#include <vector>

namespace tav {

// n evenly spaced parameter values 0, s, 2s, ... with s = 1 / (n - 1) as a
// float, each value the previous one plus s (so the last may miss 1 by
// rounding). One value gives {0}, none an empty list.
std::vector<float> UniformParameters(std::size_t n);

// Replaces list by UniformParameters(n).
void UniformParameters(std::vector<float> &list, std::size_t n);

} // namespace tav
