#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"
#include "manipulation/control.h"
#include "manipulation/hotspot_procedure.h"
#include "platform/recording_device_context.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "scene/scene_test_objects.h"
#include "support/segment_window.h"
#include "views/scoped_records_without_views.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using Segment = platform::RecordingDeviceContext::Segment;

// A recording viewport window that checks the XOR pictures of a drag.
class FakeViewWindow : public test::SegmentWindow {
public:
  // True when every XOR segment was drawn an even number of times: the XOR
  // pictures of the drag have all been taken away again.
  bool XorBalanced() const {
    std::map<std::tuple<int, int, int, int>, int> count;
    for (const Segment &s : segments)
      if (s.op == platform::RasterOp::Xor)
        ++count[{s.from.x, s.from.y, s.to.x, s.to.y}];
    for (const auto &[segment, n] : count)
      if (n % 2 != 0)
        return false;
    return true;
  }
  std::size_t XorCount() const {
    std::size_t n = 0;
    for (const Segment &s : segments)
      n += s.op == platform::RasterOp::Xor;
    return n;
  }
};

class CoordinateLog : public platform::Window {
public:
  CoordinateLog() { platform::RegisterWindow(this); }
  std::string ClassName() const override { return "MessageBar"; }
  std::string Title() const override { return ""; }
  platform::LResult HandleMessage(unsigned message, platform::WParam,
                                  platform::LParam lParam) override {
    if (message == platform::AppMessages().mbarSetCoord)
      points.push_back(*platform::FromLParam<const Vector3>(lParam));
    return 0;
  }
  std::vector<Vector3> points;
};

// The four start-up views at 200 x 100 pixels with recording windows, and
// a selected ball of radius 10 at the origin showing its move and scale
// handles. The top view is slot 0: world (x, z) is pixel (100 + x, 50 - z).
class HotspotProcedureTest : public testing::Test {
protected:
  HotspotProcedureTest() {
    Viewports().Clear();
    Viewports().CreateStartupViews();
    for (int slot = 0; slot < kViewportSlots; ++slot) {
      Viewport &view = *Viewports().Get(slot);
      view.SetClientRect({0, 0, 200, 100});
      view.hwnd = &windows_[slot];
    }
    TheHotspotDrag() = HotspotDragState{};
    ObjectSelection &selection = records_.TheState().EnsureSelection();
    selection.Select(&ball_);
    ball_.ShowControls(selection.GetShownControls(), 0);
  }
  ~HotspotProcedureTest() override {
    records_.TheState().Selection()->ClearSelection();
    Viewports().Clear();
    platform::DeliverPostedMessages();
  }

  HotspotTarget MoveHandle(int slot) {
    return {slot, &ball_, &ControlAt(ball_, 0)->Manipulator(0)};
  }
  void Drag(const HotspotTarget &target, std::vector<platform::Point> path) {
    HotspotLeftDown(nullptr, target, path[0]);
    for (std::size_t i = 1; i < path.size(); ++i)
      HotspotMouseMove(target, path[i], true);
    HotspotLeftUp(target);
  }
  void ClearDrawings() {
    for (FakeViewWindow &w : windows_)
      w.segments.clear();
  }

  ScopedRecordsWithoutViews records_;
  test::TestBall ball_{{0, 0, 0}, 10};
  FakeViewWindow windows_[kViewportSlots];
  CoordinateLog messageBar_;
};

TEST_F(HotspotProcedureTest, ADragTakesEveryXorPictureAwayAgain) {
  for (const bool everyView : {false, true}) {
    SCOPED_TRACE(everyView ? "Multiple Viewport" : "dragged view only");
    records_.TheSettings().MultipleViewportDrag = everyView;
    ClearDrawings();
    const Vector3 start = ball_.GetLocation();
    HotspotLeftDown(nullptr, MoveHandle(0), {100, 50});
    HotspotMouseMove(MoveHandle(0), {110, 45}, true);
    EXPECT_TRUE(records_.TheState().ObjectDragActive);
    HotspotMouseMove(MoveHandle(0), {125, 40}, true);
    HotspotLeftUp(MoveHandle(0));
    EXPECT_FALSE(records_.TheState().ObjectDragActive);
    const Vector3 moved = ball_.GetLocation() - start;
    EXPECT_NEAR(moved.x, 25.0, 1e-4);
    EXPECT_NEAR(moved.y, 0.0, 1e-4);
    EXPECT_NEAR(moved.z, 10.0, 1e-4);
    EXPECT_GT(windows_[0].XorCount(), 0u);
    for (int slot = 0; slot < kViewportSlots; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_TRUE(windows_[slot].XorBalanced());
      if (slot != 0) {
        EXPECT_EQ(windows_[slot].XorCount() > 0, everyView);
      }
      // Every view ends with the object drawn normally.
      ASSERT_FALSE(windows_[slot].segments.empty());
      EXPECT_EQ(windows_[slot].segments.back().op, platform::RasterOp::Copy);
    }
    ball_.Translate(-ball_.GetLocation());
  }
}

TEST_F(HotspotProcedureTest, MovesShowTheDragPointAndOnlyAPressedHotspotDrags) {
  // Hovering shows the point under the cursor on the drag plane.
  HotspotMouseMove(MoveHandle(0), {130, 30}, false);
  platform::DeliverPostedMessages();
  ASSERT_EQ(messageBar_.points.size(), 1u);
  EXPECT_EQ(messageBar_.points[0], Vector3(30, 0, 20));
  // A held button without a press in this hot spot (or in another view's)
  // drags nothing.
  HotspotLeftDown(nullptr, MoveHandle(1), {100, 50});
  HotspotMouseMove(MoveHandle(0), {130, 30}, true);
  HotspotLeftUp(MoveHandle(0));
  EXPECT_EQ(ball_.GetLocation(), Vector3(0, 0, 0));
  // A press and release without a move draws nothing.
  ClearDrawings();
  Drag(MoveHandle(0), {{100, 50}});
  for (const FakeViewWindow &w : windows_)
    EXPECT_TRUE(w.segments.empty());
  // With snap on, the object lands on the snap grid of the view's plane.
  records_.TheState().SnapOn = true;
  Drag(MoveHandle(0), {{100, 50}, {112, 38}, {123, 22}});
  EXPECT_EQ(ball_.GetLocation(), Vector3(25, 0, 30));
}

} // namespace
} // namespace tav
