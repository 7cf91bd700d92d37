#pragma once

#include "scene/solid_w_par_surf.h"

namespace tav {

// The paraboloid y = x^2 + z^2 for 0 <= y <= 1; u runs round the Y axis, v is
// the height.
class Paraboloid : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 104;
  static constexpr std::string_view kClassName = "Paraboloid";

  // A new paraboloid from the toolbox, with its display built.
  Paraboloid();
  Paraboloid(const Paraboloid &other);
  // Reads the record from a scene file; parent becomes its parent.
  Paraboloid(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::int16_t PieceKind() const override { return 3; }
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;
  // (-1, 0, -1) - (1, 1, 1).
  BoundingBox LocalBounds() override;
  // Inside the world box, then 0 <= y <= 1 and x^2 + z^2 <= y.
  bool IsInside(const Vector3 &point) override;
};

} // namespace tav
