#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The scale handle: a shaft along +Y of length L ending in a small
// three-sided head of size S.
class ScaleControlEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  ScaleControlEdgeRep(float shaftLength = 1.0f, float headSize = 0.1f);
  ScaleControlEdgeRep(const ScaleControlEdgeRep &) = default;
  ScaleControlEdgeRep &operator=(const ScaleControlEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepScaleControl; }
  void UpdateScaleControl(float shaftLength, float headSize) override;
};

} // namespace tav
