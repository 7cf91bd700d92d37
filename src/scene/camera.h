#pragma once

#include "scene/special.h"

namespace tav {

// A camera: its Lcs is the whole geometry. Row 3 is the look-from point, the
// local Z axis runs to the look-at point, and the X and Y axes are the film's
// right and up directions with the film width and height as their lengths.
// It is drawn as its symbol only.
class Camera : public SPECIAL {
public:
  static constexpr std::uint16_t kTypeId = 70;

  // A camera at lookFrom looking at lookAt; zoom divides the film size,
  // roll (radians) turns it about the viewing direction.
  Camera(const Vector3 &lookFrom, const Vector3 &lookAt, float zoom,
         float roll);
  Camera(const Camera &other);

  Camera *AsCamera() override { return this; }
  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return "Camera"; }
  // The camera symbol transformed by Lcs.
  void UpdateSpeedBrep() override;
  Camera *AsOwnClass() { return this; }

  float Aperture = 3.0f;
  float FocalDistance = 100.0f;
  bool UseFocus = false;
};

} // namespace tav
