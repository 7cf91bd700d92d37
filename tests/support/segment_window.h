#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing_window.h"
#include "platform/recording_device_context.h"

namespace tav::test {

// A 200 x 100 viewport window whose contexts add every segment drawn to one
// list, and which counts the times it was invalidated.
class SegmentWindow : public platform::DrawingWindow {
public:
  using Segment = platform::RecordingDeviceContext::Segment;

  struct Context : platform::RecordingDeviceContext {
    explicit Context(SegmentWindow &w) : window(w) {}
    ~Context() override {
      for (const Segment &s : Segments())
        window.segments.push_back(s);
    }
    SegmentWindow &window;
  };
  std::string ClassName() const override { return "Viewport"; }
  std::string Title() const override { return ""; }
  std::unique_ptr<platform::DeviceContext> GetDC() override {
    return std::make_unique<Context>(*this);
  }
  void Invalidate() override { ++invalidated; }
  void RedrawNow() override {}
  int ClientWidth() const override { return 200; }
  int ClientHeight() const override { return 100; }

  std::vector<Segment> segments;
  int invalidated = 0;
};

} // namespace tav::test
