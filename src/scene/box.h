#pragma once

#include "scene/solid_w_pw_surf.h"

namespace tav {

class B_REP;

// The unit cube (0, 0, 0) - (1, 1, 1) of the local frame. On its own it is
// drawn and picked through its SpeedBrep (its own 12 edges) while its
// representation holds the 12 triangles of its faces.
class Box : public SOLID_W_PW_SURF {
public:
  static constexpr std::uint16_t kTypeId = 101;
  static constexpr std::string_view kClassName = "Box";

  // A new box from the toolbox, with its display built.
  Box();
  Box(const Box &other);
  // Reads the record from a scene file; parent becomes its parent.
  Box(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }

  // Nothing while the box has a representation. Otherwise, as a piece of an
  // evaluated CSG group, the container of its faces' evaluated display (only
  // the representation is drawn); on its own, the triangles of the cube
  // placed by Lcs (only the SpeedBrep is drawn).
  void BuildRepresentation() override;
  // Keeps a representation that fits the evaluation state (a cube on its
  // own, the container of the evaluated mode in a CSG display) and builds
  // anew in place of any other. Nothing happens without a representation.
  void UpdateRepresentation() override;
  // Inside the world box, then 0 <= x, y, z <= 1.
  bool IsInside(const Vector3 &point) override;

private:
  // Fills the evaluated container face by face.
  void FillEvaluatedFaces(B_REP &container);
};

} // namespace tav
