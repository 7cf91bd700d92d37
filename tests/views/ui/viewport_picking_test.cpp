#include <QMenu>
#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "platform/qt/qt_menu.h"
#include "scene/box.h"
#include "scene/object_selection.h"
#include "views/fence_choice.h"
#include "views/picking.h"
#include "views/ui/viewing_area_fixture.h"
#include "views/ui/viewport_window_menu.h"

namespace tav::test {
namespace {

// The front view (slot 1) at zoom 1 shows the box (-20, -20, -20)-(20, 20,
// 20) as the square of pixels (132, 90)-(172, 130).
class ViewportPickingTest : public ViewingAreaTest {
protected:
  ViewportPickingTest() {
    state().InteractionMode = State::kSelectMode;
    state().PickKind = State::kPickObject;
    state().GridOn = false;
    auto box = std::make_unique<Box>();
    box->Scale({40, 40, 40});
    box->Translate({-20, -20, -20});
    box_ = Add(std::move(box));
    window(1).RedrawNow();
  }

  bool Selected() const {
    const ObjectSelection *selection = TheState().Selection();
    return selection && selection->Contains(box_);
  }
  std::size_t Count(unsigned message) const {
    return messageBar_.Of(message).size();
  }

  Box *box_;
};

TEST_F(ViewportPickingTest, ClickSelectsAndASecondClickDeselects) {
  const QImage &image = window(1).Image();
  const QPoint onEdge{152, 90}, elsewhere{140, 90};
  EXPECT_EQ(At(image, elsewhere), qRgb(0, 0, 0));

  Click(window(1), onEdge);
  EXPECT_TRUE(Selected());
  // Drawn in the selection colour of the white background.
  EXPECT_EQ(At(image, elsewhere), qRgb(0, 0, 255));
  platform::DeliverPostedMessages();
  const auto names = messageBar_.Of(platform::AppMessages().mbarShowObjectName);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].lParam,
            platform::ToLParam(static_cast<REAL_OBJECT *>(box_)));

  Click(window(1), onEdge);
  EXPECT_FALSE(Selected());
  EXPECT_EQ(At(image, elsewhere), qRgb(0, 0, 0));

  // A click inside the face, far from every edge, finds nothing.
  Click(window(1), {152, 110});
  EXPECT_FALSE(Selected());
  platform::DeliverPostedMessages();
  const auto prompts = messageBar_.Of(platform::AppMessages().mbarSetString);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].wParam, kNoObjectFoundString);
}

struct FenceCase {
  const char *name;
  bool crossing;
  QPoint from, to;
  bool found;
};

TEST_F(ViewportPickingTest, FencesSelectByCrossingOrByWindow) {
  const FenceCase cases[] = {
      {"crossing over a corner", true, {100, 60}, {150, 100}, true},
      {"crossing drawn backwards", true, {150, 100}, {100, 60}, true},
      {"crossing around the box", true, {120, 80}, {185, 140}, false},
      {"window around the box", false, {185, 140}, {120, 80}, true},
      {"window over a corner", false, {100, 60}, {150, 100}, false},
  };
  QMenu bar;
  platform::qt::QtMenu mainMenu(
      &bar, {"TAVmenu", {{"C&rossing", kCmdCrossing, platform::MfChecked}}},
      nullptr);
  SetMainMenu(&mainMenu);
  SetCrossingFenceSource([] { return CrossingFenceChosen(); });
  for (const FenceCase &c : cases) {
    SCOPED_TRACE(c.name);
    mainMenu.CheckItem(kCmdCrossing, c.crossing);
    Drag(window(1), {c.from, (c.from + c.to) / 2, c.to});
    EXPECT_EQ(Selected(), c.found);
    if (Selected()) // deselect for the next case
      Click(window(1), {152, 90});
    ASSERT_FALSE(Selected());
  }
  SetCrossingFenceSource(nullptr);
  SetMainMenu(nullptr);
}

TEST_F(ViewportPickingTest, RubberBandLeavesNoTrace) {
  const QImage before = window(1).Image().copy();
  Press(window(1), {20, 20});
  Move(window(1), {60, 50}, Qt::LeftButton);
  // The XOR rectangle in the drag colour: blue XOR white.
  EXPECT_EQ(At(window(1).Image(), {40, 20}), qRgb(255, 255, 0));
  Move(window(1), {90, 70}, Qt::LeftButton);
  // The old rectangle went (its bottom row is 49), the new one came.
  EXPECT_EQ(At(window(1).Image(), {40, 49}), qRgb(255, 255, 255));
  EXPECT_EQ(At(window(1).Image(), {40, 69}), qRgb(255, 255, 0));
  Release(window(1), {90, 70});
  EXPECT_EQ(window(1).Image(), before);
  EXPECT_FALSE(Selected());
}

TEST_F(ViewportPickingTest, PointPicksSendTheSnappedPointAtOnce) {
  MessageLog requester("Requester");
  state().InteractionMode = State::kCreateMode;
  state().PickKind = State::kPickPoint;
  state().PointPickRequester = &requester;
  state().PendingCommand = 42;
  state().SnapOn = true;
  settings().SnapSpacing = 5.0f;
  const unsigned vectorFound = platform::AppMessages().vectorFound;

  // Front view: pixel (175, 70) is world (23, 40, 0), snapped (25, 40, 0).
  Click(window(1), {175, 70});
  ASSERT_EQ(requester.Of(vectorFound).size(), 1u);
  EXPECT_EQ(requester.Of(vectorFound)[0].wParam, 42u);
  EXPECT_EQ(requester.Of(vectorFound)[0].point, (Vector3{25, 40, 0}));
  EXPECT_FALSE(Selected()); // a point pick picks no object

  // Top view: pixel (152, 98) is world (0, 0, 12), snapped (0, 0, 10).
  Click(window(0), {152, 98});
  ASSERT_EQ(requester.Of(vectorFound).size(), 2u);
  EXPECT_EQ(requester.Of(vectorFound)[1].point, (Vector3{0, 0, 10}));

  // A camera view picks no point.
  Viewports().Replace(3, CreateView(ViewKind::Camera));
  window(3).BindView();
  Click(window(3), {152, 110});
  EXPECT_EQ(requester.Of(vectorFound).size(), 2u);
  state().PointPickRequester = nullptr;
}

} // namespace
} // namespace tav::test
