#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tav {

struct SinCos {
  double sine;
  double cosine;
};

// Sines and cosines of 720 angles evenly spaced from 0 to 2 pi (entries 0
// and 719 are both the angle 0), so that circles are drawn without calling
// sin and cos per point.
class SinCosTable {
public:
  static constexpr std::uint16_t kCount = 720;

  SinCosTable();

  std::span<const SinCos> Entries() const { return entries_; }
  std::uint16_t Count() const { return kCount; }
  const SinCos &operator[](std::size_t i) const { return entries_[i]; }

private:
  std::array<SinCos, kCount> entries_;
};

// The one table of the program, built on first use.
const SinCosTable &SharedSinCosTable();

} // namespace tav
