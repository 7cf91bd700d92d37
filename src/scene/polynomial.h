#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/solid_w_imp_surf.h"

namespace tav {

// An implicit surface known to the renderer by the name of its definition.
// Its local box is the unit cube, which the user places by its lower corner;
// it is shown only through its bounding representation.
class Polynomial : public SOLID_W_IMP_SURF {
public:
  static constexpr std::uint16_t kTypeId = 103;
  static constexpr std::string_view kClassName = "Polynomial";
  // Longest definition name kept (the scene file reserves one more byte).
  static constexpr std::size_t kMaxDefinitionNameLength = 39;

  // The renderer's root solver; Default writes none.
  static constexpr std::int16_t kRootSolverDefault = 0;
  static constexpr std::int16_t kRootSolverFerrari = 1;
  static constexpr std::int16_t kRootSolverVieta = 2;
  static constexpr std::int16_t kRootSolverSturm = 3;

  // A new polynomial of the named definition, with its SpeedBrep built.
  explicit Polynomial(std::string_view definitionName = {});
  Polynomial(const Polynomial &other);
  // Reads the record from a scene file; parent becomes its parent.
  Polynomial(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // The base test: inside the world box.
  bool IsInside(const Vector3 &point) override {
    return SOLID::IsInside(point);
  }

  std::string_view DefinitionName() const { return definitionName_; }
  // Longer names are cut to kMaxDefinitionNameLength characters.
  void SetDefinitionName(std::string_view name);

  std::int16_t rootSolver = kRootSolverDefault;
  // The renderer's subdivision steps of the polynomial.
  std::int16_t uSteps = 20;
  std::int16_t vSteps = 20;
  std::int16_t wSteps = 20;

private:
  std::string definitionName_;
};

} // namespace tav
