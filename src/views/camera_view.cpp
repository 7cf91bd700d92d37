#include "views/camera_view.h"

#include <string>

#include "scene/view_camera.h"

namespace tav {

namespace {

float AxisLength(const ViewCamera &camera, int row) {
  return static_cast<float>(Length(RowVector(camera.CameraFrame(), row)));
}

} // namespace

CameraView::CameraView(ViewCamera *camera)
    : PERSPECTIVE(ViewKind::Camera, "Camera View []", Vector3(0, 1, 0),
                  kPlaneXZ),
      camera_(camera) {
  GetTitle();
}

std::string_view CameraView::GetTitle() {
  // Without a camera the last title stays.
  if (camera_)
    SetTitle("Camera View [" + std::string(camera_->CameraName()) + "]");
  return Viewport::GetTitle();
}

Vector3 CameraView::GetLookAt() {
  if (!camera_)
    return kOrigin;
  const Matrix4 &frame = camera_->CameraFrame();
  return RowVector(frame, 3) + RowVector(frame, 2);
}

Vector3 CameraView::GetLookFrom() {
  if (!camera_)
    return kOrigin;
  return RowVector(camera_->CameraFrame(), 3);
}

Matrix4 CameraView::GetViewMatrix() {
  return camera_ ? camera_->CameraFrameInverse() : PERSPECTIVE::GetViewMatrix();
}

float CameraView::GetDirectionLength() {
  return camera_ ? AxisLength(*camera_, 2) : PERSPECTIVE::GetDirectionLength();
}

float CameraView::GetFilmWidth() {
  return camera_ ? AxisLength(*camera_, 0) : PERSPECTIVE::GetFilmWidth();
}

float CameraView::GetFilmHeight() {
  return camera_ ? AxisLength(*camera_, 1) : PERSPECTIVE::GetFilmHeight();
}

} // namespace tav
