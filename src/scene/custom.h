#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "scene/has_texture.h"

namespace tav {

// A placeholder for an object definition of the renderer's include files
// (an "Objects" text block), known by name only. It is drawn and picked as
// the twelve edges of its local box; its Lcs is only a reference frame, since
// the definition places itself in the renderer's scene.
class Custom : public HAS_TEXTURE {
public:
  static constexpr std::uint16_t kTypeId = 50;
  static constexpr std::string_view kClassName = "Custom object";
  // Longest definition name kept; the scene file reserves one more byte.
  static constexpr std::size_t kMaxDefinitionName = 39;

  explicit Custom(std::string_view definitionName = {});
  Custom(const Custom &other);
  // Reads the record from a scene file; parent becomes its parent.
  Custom(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }

  bool HasFreeLcs() const override { return true; }
  // Move or straighten the reference frame; the box follows it.
  void SetOrigin(const Vector3 &origin) override;
  void ResetTransform() override;

  std::string_view DefinitionName() const { return definitionName; }
  // Longer names are cut to kMaxDefinitionName characters.
  void SetDefinitionName(std::string_view name);

private:
  // The last step of every constructor (the scene-file reading one too).
  void FinishConstruction() { UpdateSpeedBrep(); }

  std::string definitionName;
};

} // namespace tav
