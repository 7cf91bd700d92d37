/*
 * Lets a curve source write directly into the polyline's own points, at construction and on each
 * UpdateWire; with a null wire the points stay as they are.
 */
#include "representation/parametric_wire_brep.h"

#include "representation/curve_source.h"

namespace tav {

ParametricWireBrep::ParametricWireBrep(const CurveSource *wire,
                                       std::uint32_t pointCount)
    : B_REP_PARAMETRIC_WIRE(pointCount), wire_(wire) {
  UpdateWire();
}

void ParametricWireBrep::UpdateWire() {
  if (wire_ == nullptr)
    return;
  wire_->EvaluateCurve(Vertices().first(pointCount_));
  InvalidateProjections();
}

} // namespace tav
