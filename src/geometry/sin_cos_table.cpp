#include "geometry/sin_cos_table.h"

#include <cmath>

namespace tav {

SinCosTable::SinCosTable() {
  // The angle grows by repeated addition of a step derived from this
  // truncated 2 pi; the drawings depend on the exact values.
  const double step = 6.283185307 / (kCount - 1);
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
