#pragma once

#include "scene/solid_w_par_surf.h"

namespace tav {

// The torus about the local Y axis: a tube of radius minorRadius round the
// circle of radius majorRadius in the plane y = 0. u runs round the axis, v
// round the tube.
class Torus : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 107;
  static constexpr std::string_view kClassName = "Torus";

  // A new torus from the toolbox, with its display built.
  explicit Torus(float majorRadius = 0.75f, float minorRadius = 0.25f);
  Torus(const Torus &other);
  // Reads the record from a scene file; parent becomes its parent.
  Torus(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // majorRadius, minorRadius. Setting them leaves the evaluated display and
  // drops the cached boxes; the caller rebuilds the representations.
  void SetRadii(float majorRadius, float minorRadius) override;
  void GetRadii(float &majorRadius, float &minorRadius) const override;
  std::int16_t PieceKind() const override { return 3; }
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;
  // (-s, -r, -s) - (s, r, s) with s = R + r.
  BoundingBox LocalBounds() override;
  // Inside the world box and the local box, then strictly inside the quartic
  // (x^2 + y^2 + z^2 - R^2 - r^2)^2 - 4 R^2 (r^2 - y^2) < 0, in floats.
  bool IsInside(const Vector3 &point) override;

private:
  float majorRadius_;
  float minorRadius_;
};

} // namespace tav
