#pragma once

#include <string>

#include "geometry/matrix_inverse.h"
#include "scene/view_camera.h"

namespace tav::test {

// A camera given by its frame alone.
class FakeCamera : public ViewCamera {
public:
  explicit FakeCamera(const Matrix4 &frame, std::string name = "Camera #1")
      : frame_(frame), name_(std::move(name)) {}

  const Matrix4 &CameraFrame() const override { return frame_; }
  const Matrix4 &CameraFrameInverse() override {
    inverse_ = frame_;
    Invert(inverse_);
    return inverse_;
  }
  std::string_view CameraName() const override { return name_; }

  void SetName(std::string name) { name_ = std::move(name); }

private:
  Matrix4 frame_;
  Matrix4 inverse_;
  std::string name_;
};

} // namespace tav::test
