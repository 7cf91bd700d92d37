#pragma once

#include <cstdint>

#include "representation/b_rep_parametric_wire.h"

namespace tav {

class CurveSource;

// The polyline of a wire: the wire fills the points itself.
class ParametricWireBrep : public B_REP_PARAMETRIC_WIRE {
public:
  // Allocates pointCount points and asks the wire to fill them at once. The
  // wire is not owned and must outlive the representation (its owner).
  ParametricWireBrep(const CurveSource *wire, std::uint32_t pointCount);
  ParametricWireBrep(const ParametricWireBrep &) = default;
  ParametricWireBrep &operator=(const ParametricWireBrep &) = default;

  std::int16_t TypeId() const override { return kRepParametricWire; }

  // Asks the wire to fill the points again.
  void UpdateWire() override;

  const CurveSource *Wire() const { return wire_; }

private:
  const CurveSource *wire_ = nullptr;
};

} // namespace tav
