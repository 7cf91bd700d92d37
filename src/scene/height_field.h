#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scene/surface_w_par_surf.h"

namespace tav {

// An elevation image used by the renderer as a height field over the unit
// square of its local frame, placed by its Lcs like a primitive. The image is
// not read for display: the views show a schematic relief.
class HeightField : public SURFACE_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 340;
  static constexpr std::string_view kClassName = "HeightField";
  // Longest image file name kept (the scene file reserves one more byte).
  static constexpr std::size_t kMaxImageFileLength = 255;

  // A new height field from the creation command, named name, with its
  // display built. The scene-file reading constructor reads the fields in the
  // file's order and ends, as this one does, with BuildDisplay().
  HeightField(std::string_view imageFile, std::string_view name);
  HeightField(const HeightField &other);
  // Reads the record from a scene file; parent becomes its parent.
  HeightField(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // Curved in both parameter directions.
  std::int16_t PieceKind() const override { return 3; }

  // (u, h, v) with h = 1 when 0.25 < u < 0.75 or 0.25 < v < 0.75, else 0: a
  // raised cross over the unit square.
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;

  std::string_view ImageFile() const { return imageFile_; }
  // Longer names are cut to kMaxImageFileLength characters.
  void SetImageFile(std::string_view imageFile);
  // Asks the renderer for a smoothed height field.
  bool IsSmooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }

private:
  std::string imageFile_;
  bool smooth_ = false;
};

} // namespace tav
