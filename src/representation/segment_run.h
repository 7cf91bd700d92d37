#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "representation/canvas.h"

namespace tav {

// The segments a representation draws, handed to the canvas in runs
// (CANVAS::DrawLines), which draws them as a DrawLine each would, in the
// same order and up to the same stop.
class SegmentRun {
public:
  explicit SegmentRun(CANVAS &canvas) : canvas_(canvas) {}

  // True when the canvas stopped the drawing.
  bool Add(const ViewPoint &a, const ViewPoint &b) {
    ends_[size_++] = a;
    ends_[size_++] = b;
    return size_ == ends_.size() && Flush();
  }
  // Hands over what is collected; true when the canvas stopped the drawing.
  bool Flush() {
    const std::size_t n = size_;
    size_ = 0;
    return n > 0 && canvas_.DrawLines(std::span(ends_).first(n)) != 0;
  }

private:
  CANVAS &canvas_;
  std::array<ViewPoint, 256> ends_;
  std::size_t size_ = 0;
};

} // namespace tav
