#pragma once

#include "representation/solid_block.h"
#include "scene/solid_group.h"

namespace tav {

// A blob of its child solids; only the scene-file reader creates one.
class Blob : public SOLID_GROUP {
public:
  static constexpr std::uint16_t kTypeId = 200;
  static constexpr std::string_view kClassName = "Blob";

  Blob() = default;
  Blob(const Blob &other);
  // Reads the group and its children from a scene file; parent becomes its
  // parent.
  // The block and the threshold follow the children.
  Blob(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::uint16_t MinChildren() const override { return 1; }
  std::uint16_t MaxChildren() const override { return 32000; }
  std::string_view PolyrayOperator() const override { return "\n"; }

  SolidBlock BlobBlock;
  float Threshold = 0.0f;
};

} // namespace tav
