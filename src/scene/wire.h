#pragma once

#include <cstdint>
#include <span>

#include "representation/curve_source.h"
#include "scene/real_object.h"

namespace tav {

// A curve in the scene: drawn as a polyline of `subdivisions` points that the
// wire fills itself. Wires have no texture and take no part in CSG.
class WIRE : public REAL_OBJECT, public CurveSource {
public:
  WIRE *AsWire() override { return this; }
  // The REAL_OBJECT part, then the number of display points.
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  // 1 for a line, 2 for a curve (arcs too); 0 for the abstract level.
  virtual std::int16_t WireKind() const { return 0; }
  // Fills the points along the wire; the abstract level fills nothing.
  void EvaluateCurve(std::span<Vector3> points) const override;

  // The polyline: made with `subdivisions` points on first use (or when the
  // number changed), otherwise evaluated again.
  void BuildRepresentation() override;

  std::uint16_t Subdivisions() const { return subdivisions; }
  // Takes effect at the next BuildRepresentation.
  void SetSubdivisions(std::uint16_t n) { subdivisions = n; }

protected:
  explicit WIRE(std::uint16_t subdivisionCount = 0)
      : subdivisions(subdivisionCount) {}
  WIRE(const WIRE &other) = default;

  // Number of points of the display polyline.
  std::uint16_t subdivisions;
};

} // namespace tav
