#pragma once

#include <memory>
#include <string_view>

#include "scene/special.h"
#include "scene/view_camera.h"

namespace tav {

// A camera: its Lcs is the whole geometry. Row 3 is the look-from point, the
// local Z axis runs to the look-at point (its length the distance), and the
// X and Y axes are the film's right and up directions with the film width
// and height as their lengths. It is drawn and picked as its symbol only, and
// the camera views look through it.
class Camera : public SPECIAL, public ViewCamera {
public:
  static constexpr std::uint16_t kTypeId = 70;
  static constexpr std::string_view kClassName = "Camera";
  // Width over height of the film.
  static constexpr double kAspectRatio = 1.3333;
  // What the create command shows when no camera can be made.
  static constexpr std::string_view kCoincideText =
      "Camera location and target coincide";

  // A camera at lookFrom looking at lookAt; zoom divides the film size,
  // roll (radians) turns it about the viewing direction. The two points must
  // differ (see Create).
  Camera(const Vector3 &lookFrom, const Vector3 &lookAt, float zoom,
         float roll);
  Camera(const Camera &other);
  // Reads the record from a scene file; parent becomes its parent.
  Camera(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  // The camera, or null after telling the user (kCoincideText, caption
  // "Error") when the points coincide and no viewing direction exists.
  static std::unique_ptr<Camera> Create(const Vector3 &lookFrom,
                                        const Vector3 &lookAt, float zoom,
                                        float roll);
  // True when the two points are too close for a viewing direction.
  static bool Coincide(const Vector3 &lookFrom, const Vector3 &lookAt);

  Camera *AsCamera() override { return this; }
  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // The camera symbol transformed by Lcs.
  void UpdateSpeedBrep() override;

  // What the camera views read.
  const Matrix4 &CameraFrame() const override { return Lcs; }
  const Matrix4 &CameraFrameInverse() override { return GetInverse(); }
  std::string_view CameraName() const override { return GetName(); }

  Vector3 LookFrom() const { return GetLocation(); }
  Vector3 LookAt() const { return GetLocation() + GetAxis(2); }
  double DirectionLength() const { return Length(GetAxis(2)); }
  double FilmWidth() const { return Length(GetAxis(0)); }
  double FilmHeight() const { return Length(GetAxis(1)); }

  // The depth-of-field camera of the renderers; written into the renderer's
  // camera only with UseFocus.
  float Aperture = 3.0f;
  float FocalDistance = 100.0f;
  bool UseFocus = false;

private:
  // The last step of every constructor (the scene-file reading one too).
  void FinishConstruction();
};

} // namespace tav
