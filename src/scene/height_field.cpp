/*
 * Sets up the height field and derives its display relief from u and v alone. Both constructors
 * fill the fields before ending with BuildDisplay.
 */
#include "scene/height_field.h"

namespace tav {

namespace {

bool InMiddle(float t) { return t > 0.25f && t < 0.75f; }

} // namespace

HeightField::HeightField(std::string_view imageFile, std::string_view name) {
  SetImageFile(imageFile);
  SetName(name);
  SetDefaultSettings(12, {0.0f, 0.33f, 0.66f, 1.0f}, 12);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

HeightField::HeightField(const HeightField &other)
    : SURFACE_W_PAR_SURF(other), imageFile_(other.imageFile_),
      smooth_(other.smooth_) {
  BuildDisplay();
}

void HeightField::EvaluateGrid(std::span<Vector3> points,
                               std::span<const float> uValues,
                               std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [](float u, float v) {
    // One parameter in the middle band is enough: (0.5, 0.1) gives height 1, while (0.25, 0.9)
    // gives 0 because the band excludes its ends.
    const float h = InMiddle(u) || InMiddle(v) ? 1.0f : 0.0f;
    return Vector3{u, h, v};
  });
}

void HeightField::SetImageFile(std::string_view imageFile) {
  imageFile_.assign(imageFile.substr(0, kMaxImageFileLength));
}

} // namespace tav
