#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/program_records.h"
#include "app/state.h"
#include "manipulation/control.h"
#include "manipulation/control_check_boxes.h"
#include "scene/object_selection.h"
#include "scene/scene_test_objects.h"
#include "views/parallel_views.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using test::TestBall;

// "e" enabled and unchecked, "x" enabled and checked, "-" disabled, box 0
// first.
std::string Shown(const ControlCheckBoxes &boxes) {
  std::string text;
  for (const ControlCheckBox &b : boxes)
    text += !b.enabled ? '-' : b.checked ? 'x' : 'e';
  return text;
}

std::array<bool, kControlCheckBoxCount> Checked(const std::string &boxes) {
  std::array<bool, kControlCheckBoxCount> checked{};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    checked[i] = boxes[i] == 'x';
  return checked;
}

TEST(ControlCheckBoxesTest, BoxesShowWhatTheSelectionOffersAndShows) {
  struct Case {
    const char *name;
    std::uint32_t offered; // by the one member
    std::uint32_t shown;   // by the selection
    const char *boxes;
  };
  const Case cases[] = {
      {"a new pick", 0xB, 0x3, "xx-e----"},
      {"rotate shown", 0xB, 0x9, "xe-x----"},
      {"control points offered", 0x1E0B, 0x3, "xx-e---e"},
      {"control points shown", 0x1E0B, 0x01FFFE00, "ee-e---x"},
      {"radius needs both kinds", 0x2B, 0x2B, "xx-x----"},
      {"radius and bounds", 0x1EB, 0x1E3, "xx-e-xx-"},
  };
  EXPECT_EQ(Shown(ControlCheckBoxStates(nullptr)), "--------");
  ObjectSelection empty;
  EXPECT_EQ(Shown(ControlCheckBoxStates(&empty)), "--------");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestBall ball;
    ball.OfferControls(c.offered);
    ObjectSelection selection;
    selection.Select(&ball);
    selection.SetShownControls(c.shown);
    EXPECT_EQ(Shown(ControlCheckBoxStates(&selection)), c.boxes);
    selection.ClearSelection();
  }
}

TEST(ControlCheckBoxesTest, CheckedBoxesMakeTheShownMask) {
  struct Case {
    const char *boxes;
    std::uint32_t mask;
  };
  const Case cases[] = {
      {"xx------", 0x3},        {"x--x----", 0x9},   {"----x---", 0x0},
      {"-----x--", 0x60},       {"------x-", 0x180}, {"-------x", 0x01FFFE00},
      {"xxxx-xxx", 0x01FFFFEF},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ControlMaskOfCheckBoxes(Checked(c.boxes)), c.mask) << c.boxes;
}

TEST(ControlCheckBoxesTest, AClickSwitchesTheMembersHandles) {
  ScopedProgramRecords records;
  Viewports().Clear();
  Viewports().Replace(0, CreateView(ViewKind::Top));
  TestBall a({-5, 0, 0}, 1), b({5, 0, 0}, 1);
  ObjectSelection selection;
  EXPECT_FALSE(ClickControlCheckBox(&selection, Checked("xxxx----")));
  selection.Select(&a);
  selection.Select(&b);
  for (TestBall *ball : {&a, &b})
    ball->ShowControls(selection.GetShownControls(), 0);

  ASSERT_TRUE(ClickControlCheckBox(&selection, Checked("x--x----")));
  EXPECT_EQ(selection.GetShownControls(), 0x9u);
  EXPECT_EQ(Shown(ControlCheckBoxStates(&selection)), "xe-x----");
  for (TestBall *ball : {&a, &b}) {
    EXPECT_TRUE(ball->GetControl(0)->HotspotsShown());
    EXPECT_FALSE(ball->GetControl(1)->HotspotsShown());
    EXPECT_TRUE(ball->GetControl(3)->HotspotsShown());
    // In the top view only the ring about y can be grabbed.
    EXPECT_TRUE(ball->GetControl(3)->Manipulator(1).IsActiveIn(0));
    EXPECT_FALSE(ball->GetControl(3)->Manipulator(0).IsActiveIn(0));
  }
  // Members that leave the selection lose their hot spots.
  selection.ClearSelection();
  for (TestBall *ball : {&a, &b}) {
    EXPECT_FALSE(ball->GetControl(0)->HotspotsShown());
    EXPECT_FALSE(ball->GetControl(3)->Manipulator(1).IsActiveIn(0));
  }
  Viewports().Clear();
}

} // namespace
} // namespace tav
