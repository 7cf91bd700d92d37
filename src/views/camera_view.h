#pragma once

#include "views/perspective.h"

namespace tav {

class ViewCamera;

// The perspective view through a camera: the camera's inverse frame is the
// eye matrix and the lengths of its axes give the film. The view does not
// own its camera; without one it behaves as the bare perspective view.
class CameraView : public PERSPECTIVE {
public:
  explicit CameraView(ViewCamera *camera = nullptr);

  // "Camera View [name]", rebuilt from the camera's current name.
  std::string_view GetTitle() override;
  // The look-from point plus the direction axis; zero without a camera.
  Vector3 GetLookAt() override;
  // The camera's location; zero without a camera.
  Vector3 GetLookFrom() override;
  void SetCamera(ViewCamera *camera) override { camera_ = camera; }
  ViewCamera *GetCamera() const override { return camera_; }

  Matrix4 GetViewMatrix() override;
  // The lengths of the camera's z, x and y axes.
  float GetDirectionLength() override;
  float GetFilmWidth() override;
  float GetFilmHeight() override;

private:
  ViewCamera *camera_;
};

} // namespace tav
