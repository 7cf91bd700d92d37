#pragma once

#include "scene/solid_w_par_surf.h"

namespace tav {

// The unit sphere about the local origin. u runs round the Y axis, v from the
// +Y pole (v = 0) to the -Y pole (v = 1).
class Sphere : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 100;
  static constexpr std::string_view kClassName = "Sphere";

  // A new sphere from the toolbox, with its display built.
  Sphere();
  Sphere(const Sphere &other);
  // Reads the record from a scene file; parent becomes its parent.
  Sphere(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::int16_t PieceKind() const override { return 3; }
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;
  // (-1, -1, -1) - (1, 1, 1).
  BoundingBox LocalBounds() override;
  // Inside the world box, then in the closed unit ball.
  bool IsInside(const Vector3 &point) override;
};

} // namespace tav
