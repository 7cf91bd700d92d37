#pragma once

#include "representation/b_rep_connectionlist_surface.h"

namespace tav {

// The triangles of an evaluated CSG display and of a polyhedral surface read
// from a mesh file; the kind of triangle representation the scene file stores
// and copies carry over.
class PolyhedralContainer : public B_REP_CONNECTIONLIST_SURFACE {
public:
  PolyhedralContainer() = default;
  PolyhedralContainer(const PolyhedralContainer &) = default;
  PolyhedralContainer &operator=(const PolyhedralContainer &) = default;

  PolyhedralContainer *AsPolyhedralContainer() override { return this; }
  std::int16_t TypeId() const override { return kRepPolyhedralContainer; }
};

} // namespace tav
