#pragma once

#include "scene/solid_w_par_surf.h"

namespace tav {

// The annulus from innerRadius to outerRadius in the local plane y = 0,
// normal +Y; as a solid it is the half space below that plane. u runs round
// the centre, v from the inner to the outer edge.
class Disc : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 106;
  static constexpr std::string_view kClassName = "Disc";

  // A new disc from the toolbox, with its display built.
  explicit Disc(float innerRadius = 0.0f, float outerRadius = 1.0f);
  Disc(const Disc &other);
  // Reads the record from a scene file; parent becomes its parent.
  Disc(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // innerRadius, outerRadius. Setting them leaves the evaluated display and
  // drops the cached boxes; the caller rebuilds the representations.
  void SetRadii(float innerRadius, float outerRadius) override;
  void GetRadii(float &innerRadius, float &outerRadius) const override;
  // Its lines of constant u are straight.
  std::int16_t PieceKind() const override { return 2; }
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;
  // (-m, 0, -m) - (m, 0.001, m) with m the larger radius.
  BoundingBox LocalBounds() override;
  // Local y < 0, wherever the point lies relative to the radii.
  bool IsInside(const Vector3 &point) override;

private:
  float innerRadius_;
  float outerRadius_;
};

} // namespace tav
