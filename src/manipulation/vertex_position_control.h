#pragma once

#include <cstdint>

#include "manipulation/position_control.h"

namespace tav {

// Moves one control point of its object, named by up to three indices in the
// object's own terms; the other operations move the whole object.
class VertexPositionControl : public PositionControl {
public:
  VertexPositionControl(BASE3D *object, std::int16_t i, std::int16_t j = 0,
                        std::int16_t k = 0)
      : PositionControl(object, true), i_(i), j_(j), k_(k) {}

  std::string_view GetHotspotClass() const override {
    return "VertexPositionControlWindow";
  }
  VertexPositionControl *AsVertexPositionControl() override { return this; }
  // The control point.
  Vector3 GetCentre() const override;
  // Sets the control point to p.
  void MoveTo(const Vector3 &p) override;

  std::int16_t I() const { return i_; }
  std::int16_t J() const { return j_; }
  std::int16_t K() const { return k_; }

private:
  std::int16_t i_;
  std::int16_t j_;
  std::int16_t k_;
};

} // namespace tav
