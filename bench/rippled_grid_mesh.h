#pragma once

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "scene/polyhedral.h"

namespace tav::bench {

// A rippled grid of 1000 x 500 cells, two triangles each: 1,000,000
// triangles on 501,501 shared vertices, with coordinates of several digits
// as a scanned or modelled mesh has them. Made once per program.
inline Polyhedral &RippledGridMesh() {
  constexpr int kCellsX = 1000;
  constexpr int kCellsZ = 500;
  const auto corner = [](int i, int j) {
    const double x = -136.55 + 0.0731 * i;
    const double z = -134.275 + 0.1371 * j;
    const double y = 30.0 * std::sin(0.05 * i) * std::cos(0.07 * j);
    std::ostringstream text;
    text.precision(6);
    text << x << ' ' << y << ' ' << z;
    return text.str();
  };
  static const std::unique_ptr<Polyhedral> mesh = [&] {
    std::string file;
    for (int i = 0; i < kCellsX; ++i) {
      for (int j = 0; j < kCellsZ; ++j) {
        const std::string a = corner(i, j), b = corner(i + 1, j),
                          c = corner(i + 1, j + 1), d = corner(i, j + 1);
        file += a + ' ' + b + ' ' + c + '\n';
        file += a + ' ' + c + ' ' + d + '\n';
      }
    }
    std::istringstream in(file);
    return std::make_unique<Polyhedral>(in, "grid.tri", "Grid");
  }();
  return *mesh;
}

} // namespace tav::bench
