#include "geometry/sin_cos_table.h"

#include <cmath>

#include "geometry/angles.h"

namespace tav {

SinCosTable::SinCosTable() {
  // The angle grows by repeated addition of a step derived from the
  // truncated 2 pi; the drawings depend on the exact values.
  const double step = kTruncatedTwoPi / (kCount - 1);
  double angle = 0.0;
  for (SinCos &entry : entries_) {
    entry = {std::sin(angle), std::cos(angle)};
    angle += step;
  }
}

const SinCosTable &SharedSinCosTable() {
  static const SinCosTable table;
  return table;
}

} // namespace tav
