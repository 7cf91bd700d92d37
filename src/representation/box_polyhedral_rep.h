#pragma once

#include "representation/b_rep_connectionlist_surface.h"

namespace tav {

// The unit cube as 12 triangles (vertices in the order of BBoxEdgeRep), then
// placed by the box's matrix.
class BoxPolyhedralRep : public B_REP_CONNECTIONLIST_SURFACE {
public:
  BoxPolyhedralRep();
  // The cube transformed by the box's local-to-world matrix.
  explicit BoxPolyhedralRep(const Matrix4 &lcs);
  BoxPolyhedralRep(const BoxPolyhedralRep &) = default;
  BoxPolyhedralRep &operator=(const BoxPolyhedralRep &) = default;

  std::int16_t TypeId() const override { return kRepBoxPolyhedral; }
};

} // namespace tav
