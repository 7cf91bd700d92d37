#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

struct BoundingBox;

// The 12 edges of an axis-aligned box: the quick representation (SpeedBrep)
// of most objects. Vertices 0..3 run round the bottom face (y = min.y):
// (min.x, min.z), (max.x, min.z), (max.x, max.z), (min.x, max.z); 4..7 are the
// same at y = max.y.
class BBoxEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  // The unit cube (0, 0, 0) - (1, 1, 1).
  BBoxEdgeRep();
  explicit BBoxEdgeRep(const BoundingBox &box);
  BBoxEdgeRep(const BBoxEdgeRep &) = default;
  BBoxEdgeRep &operator=(const BBoxEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepBBox; }
  void UpdateBox(const BoundingBox &box) override;
};

} // namespace tav
