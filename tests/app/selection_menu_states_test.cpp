#include <gtest/gtest.h>

#include "app/selection_menu_states.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"

namespace tav {
namespace {

TEST(SelectionMenuStatesTest, ByMemberCountAndFreeLcs) {
  const struct {
    std::size_t members;
    bool free;
    SelectionMenuStates expected;
  } cases[] = {
      {0, true, {}},
      {0, false, {}},
      {1, true, {true, true, true, true, true, true}},
      {1, false, {false, false, true, true, true, true}},
      {2, true, {true, true, true, true, false, false}},
      {3, false, {false, false, true, true, false, false}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SelectionMenuStatesFor(c.members, c.free), c.expected)
        << c.members << " " << c.free;
}

TEST(SelectionMenuStatesTest, OfASelection) {
  EXPECT_EQ(SelectionMenuStatesFor(nullptr), SelectionMenuStates{});
  ObjectSelection selection;
  EXPECT_EQ(SelectionMenuStatesFor(&selection), SelectionMenuStates{});
  Composite group;
  selection.Select(&group);
  EXPECT_TRUE(SelectionMenuStatesFor(&selection).setCenter);
  // A sphere's Lcs is its shape: one in the selection grays Set Center.
  Sphere sphere;
  selection.Select(&sphere);
  const SelectionMenuStates states = SelectionMenuStatesFor(&selection);
  EXPECT_FALSE(states.setCenter);
  EXPECT_FALSE(states.resetLcs);
  EXPECT_TRUE(states.mirror);
  EXPECT_FALSE(states.copy);
  selection.ClearSelection();
}

} // namespace
} // namespace tav
