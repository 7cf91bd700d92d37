#include "scene/wire.h"

#include <memory>

#include "representation/parametric_wire_brep.h"

namespace tav {

namespace {

// True when rep is a polyline of `count` points that this wire fills.
bool IsOwnPolyline(B_REP *rep, const WIRE *wire, std::uint16_t count) {
  if (rep == nullptr || rep->TypeId() != kRepParametricWire ||
      rep->VertexCount() != count)
    return false;
  // The type number belongs to ParametricWireBrep alone.
  return static_cast<ParametricWireBrep *>(rep)->Wire() == wire;
}

} // namespace

void WIRE::EvaluateCurve(std::span<Vector3>) const {}

void WIRE::BuildRepresentation() {
  if (IsOwnPolyline(Representation.get(), this, subdivisions))
    Representation->UpdateWire();
  else
    Representation = std::make_unique<ParametricWireBrep>(this, subdivisions);
}

} // namespace tav
