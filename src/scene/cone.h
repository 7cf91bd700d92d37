#pragma once

#include "scene/solid_w_par_surf.h"

namespace tav {

// The cone (or frustum) about the local Y axis from y = 0 with radius
// startRadius to y = 1 with radius endRadius, without caps in the display;
// u runs round the axis, v along it.
class Cone : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 108;
  static constexpr std::string_view kClassName = "Cone";

  // A new cone from the toolbox, with its display built.
  explicit Cone(float startRadius = 1.0f, float endRadius = 0.0f);
  Cone(const Cone &other);
  // Reads the record from a scene file; parent becomes its parent.
  Cone(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // startRadius, endRadius. Setting them leaves the evaluated display and
  // drops the cached boxes; the caller rebuilds the representations.
  void SetRadii(float startRadius, float endRadius) override;
  void GetRadii(float &startRadius, float &endRadius) const override;
  // Its lines of constant u are straight.
  std::int16_t PieceKind() const override { return 2; }
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;
  // (-m, 0, -m) - (m, 1, m) with m the larger radius.
  BoundingBox LocalBounds() override;
  // Inside the world box and the local box, strictly between the end planes
  // and strictly within the radius at that height.
  bool IsInside(const Vector3 &point) override;

private:
  float startRadius_;
  float endRadius_;
};

} // namespace tav
