#include "scene/polygon_triangulator.h"

#include <cmath>

namespace tav {

namespace {

struct Point2 {
  double x, y;
};

double Cross2(const Point2 &o, const Point2 &a, const Point2 &b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether p lies inside or on the counter-clockwise triangle abc.
bool InTriangle(const Point2 &p, const Point2 &a, const Point2 &b,
                const Point2 &c) {
  return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

} // namespace

void TriangulatePolygon(std::span<const Vector3> points,
                        std::span<const std::uint32_t> corners,
                        std::vector<std::uint32_t> &out) {
  const std::size_t n = corners.size();
  if (n < 3)
    return;
  if (n == 3) {
    out.insert(out.end(), corners.begin(), corners.end());
    return;
  }
  // Newell's normal: the best-fit plane's, also of a bent polygon.
  double nx = 0, ny = 0, nz = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 &a = points[corners[i]];
    const Vector3 &b = points[corners[(i + 1) % n]];
    nx += (double(a.y) - b.y) * (double(a.z) + b.z);
    ny += (double(a.z) - b.z) * (double(a.x) + b.x);
    nz += (double(a.x) - b.x) * (double(a.y) + b.y);
  }
  // Project on the plane of the two axes the normal is least along; the
  // sign keeps the winding counter-clockwise there.
  const double ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
  std::vector<Point2> flat(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 &p = points[corners[i]];
    if (az >= ax && az >= ay)
      flat[i] = {p.x, nz >= 0 ? double(p.y) : -double(p.y)};
    else if (ax >= ay)
      flat[i] = {p.y, nx >= 0 ? double(p.z) : -double(p.z)};
    else
      flat[i] = {p.z, ny >= 0 ? double(p.x) : -double(p.x)};
  }
  std::vector<std::size_t> left(n);
  for (std::size_t i = 0; i < n; ++i)
    left[i] = i;
  // The search goes on from the last ear: its neighbours are the likeliest
  // next ears, which keeps the usual polygon near linear in its ears.
  std::size_t from = 0;
  // A hostile polygon can make every search long: past this many corner
  // tests the rest is cut as a fan, so no face takes more than moments.
  std::uint64_t budget = std::uint64_t{1} << 27;
  while (left.size() > 3 && budget > 0) {
    const std::size_t m = left.size();
    bool clipped = false;
    for (std::size_t step = 0; step < m && !clipped; ++step) {
      const std::size_t i = (from + step) % m;
      const std::size_t ia = left[(i + m - 1) % m], ib = left[i],
                        ic = left[(i + 1) % m];
      const Point2 &a = flat[ia], &b = flat[ib], &c = flat[ic];
      if (Cross2(a, b, c) <= 0)
        continue; // reflex or flat: no ear
      bool empty = true;
      for (std::size_t k = 0; k < m && empty; ++k) {
        const std::size_t j = left[k];
        if (j == ia || j == ib || j == ic)
          continue;
        empty = !InTriangle(flat[j], a, b, c);
      }
      budget = budget > m ? budget - m : 0;
      if (!empty)
        continue;
      out.insert(out.end(), {corners[ia], corners[ib], corners[ic]});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      from = i == 0 ? 0 : i - 1;
      clipped = true;
    }
    if (!clipped)
      break;
  }
  // The last three, or a fan over what no ear could be cut from.
  for (std::size_t i = 1; i + 1 < left.size(); ++i)
    out.insert(out.end(),
               {corners[left[0]], corners[left[i]], corners[left[i + 1]]});
}

} // namespace tav
