#include <gtest/gtest.h>

#include "app/group_moves.h"
#include "modify_fixture.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/group_nesting.h"
#include "scene/object_cast.h"
#include "scene/omni_light.h"
#include "scene/solid_union.h"
#include "views/special_lists.h"

namespace tav {
namespace {

namespace b = modify_button;
using test::ModifyTest;
using test::TreeObjects;

TEST_F(ModifyTest, JoinSelectedMakesOneCompositeOfTheSelection) {
  auto *group = new Composite;
  World().Link(group);
  Sphere *a = AddSphere("A", {0, 0, 0}, 10, group);
  Sphere *stays = AddSphere("Stays", {0, 40, 0}, 10, group);
  Sphere *b = AddSphere("B", {30, 0, 0});
  Select({a, b});
  const std::size_t before = World().ChildCount();
  Run(ModifyPage::GroupCreate, b::kJoinSelected);

  Composite *joined = ObjectAs<Composite>(*a->GetParent());
  ASSERT_NE(joined, nullptr);
  EXPECT_NE(joined, group);
  EXPECT_EQ(joined->GetParent(), &World());
  ASSERT_EQ(joined->ChildCount(), 2u);
  EXPECT_EQ(joined->Child(0), a);
  EXPECT_EQ(joined->Child(1), b);
  EXPECT_EQ(stays->GetParent(), group);
  // B left the World, the new composite came.
  EXPECT_EQ(World().ChildCount(), before);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Objects joined"}));
  EXPECT_EQ(boxes_.Records()[0].caption, "Notification");
  EXPECT_EQ(boxes_.Records()[0].Icon(), platform::MbIconInformation);
  EXPECT_EQ(State().Selection()->ChildCount(), 2u);
  TreeObjects(World());
}

TEST_F(ModifyTest, JoinSelectedNeedsSomethingToJoin) {
  Run(ModifyPage::GroupCreate, b::kJoinSelected);
  State().EnsureSelection();
  Run(ModifyPage::GroupCreate, b::kJoinSelected);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Need at least one object in selection.",
                            "Need at least one object in selection."}));
  // The World cannot be joined (selecting it takes everything below it out
  // of the selection): it is reported, and no empty composite comes into
  // the tree.
  boxes_->records.clear();
  AddSphere("A", {0, 0, 0});
  State().Selection()->Select(&World());
  Run(ModifyPage::GroupCreate, b::kJoinSelected);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Can't link world. Skipped"}));
  EXPECT_EQ(boxes_.Records()[0].caption, "Error");
  EXPECT_EQ(boxes_.Records()[0].Icon(), platform::MbIconExclamation);
  EXPECT_EQ(World().ChildCount(), 1u);
}

TEST_F(ModifyTest, RemoveChildBringsMembersBackToTheWorldOnce) {
  // A union of three inside a composite: taking two out dissolves the
  // union, whose last child goes to the composite.
  auto *composite = new Composite;
  World().Link(composite);
  auto *csg = new SolidUnion;
  composite->Link(csg);
  Sphere *a = AddSphere("A", {0, 0, 0}, 10, csg);
  Sphere *b = AddSphere("B", {5, 0, 0}, 10, csg);
  Sphere *c = AddSphere("C", {10, 0, 0}, 10, csg);
  Select({a});
  const unsigned selectionChanged = platform::AppMessages().selectionChanged;
  Run(ModifyPage::GroupModify, b::kRemoveChild);
  EXPECT_EQ(a->GetParent(), &World());
  EXPECT_EQ(mainWindow_.Count(selectionChanged), 1);
  Select({b, c});
  Run(ModifyPage::GroupModify, b::kRemoveChild);
  EXPECT_EQ(b->GetParent(), &World());
  EXPECT_EQ(c->GetParent(), &World());
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Object is child of world again",
                                      "Objects are children of world again"}));
  EXPECT_EQ(boxes_.Records()[1].caption, "Notification");
  EXPECT_EQ(State().Selection()->ChildCount(), 2u);
  // The composite lost its last child and went too.
  EXPECT_EQ(TreeObjects(World()).size(), 3u);
  EXPECT_EQ(World().ChildCount(), 3u);
}

TEST_F(ModifyTest, AddChildMovesTheOthersIntoTheFirstAndSelectsIt) {
  auto *group = new Composite;
  World().Link(group);
  Sphere *inside = AddSphere("In", {0, 0, 0}, 10, group);
  Sphere *a = AddSphere("A", {20, 0, 0});
  Sphere *b = AddSphere("B", {40, 0, 0});
  Select({group, a, b});
  Run(ModifyPage::GroupModify, b::kAddChild);
  ASSERT_EQ(group->ChildCount(), 3u);
  EXPECT_EQ(group->Child(0), inside);
  EXPECT_EQ(group->Child(1), a);
  EXPECT_EQ(group->Child(2), b);
  ObjectSelection *selection = State().Selection();
  ASSERT_EQ(selection->ChildCount(), 1u);
  EXPECT_EQ(selection->Child(0), group);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Objects added to group object"}));
  platform::DeliverPostedMessages();
  EXPECT_EQ(mainWindow_.Count(platform::AppMessages().selectionChanged), 1);
  EXPECT_EQ(TreeObjects(World()).size(), 4u);

  // Two members: the singular text.
  Sphere *c = AddSphere("C", {60, 0, 0});
  Select({group, c});
  Run(ModifyPage::GroupModify, b::kAddChild);
  EXPECT_EQ(BoxTexts().back(), "Object added to group object");
  EXPECT_EQ(c->GetParent(), group);
}

// Moving a camera or light into or out of a group changes its place in the
// lists, which the viewports show by number: the lists follow the tree, and
// the exported camera stays the camera it was.
TEST_F(ModifyTest, GroupingCamerasAndLightsRebuildsTheirLists) {
  Scene &scene = records_.TheScene();
  auto *group = new Composite;
  World().Link(group);
  AddSphere("S", {0, 0, 0}, 10, group);
  auto *front = new Camera({0, 0, -100}, {0, 0, 0}, 2, 0);
  auto *side = new Camera({100, 0, 0}, {0, 0, 0}, 2, 0);
  auto *lamp = new OmniLight;
  World().Link(front);
  World().Link(side);
  World().Link(lamp);
  RebuildSpecialLists(scene);
  scene.ExportCamera = 1;
  const auto cameras = [&] {
    return std::vector<Camera *>(scene.Cameras.begin(), scene.Cameras.end());
  };

  // Into the composite, which comes first in the tree.
  Select({group, side, lamp});
  Run(ModifyPage::GroupModify, b::kAddChild);
  EXPECT_EQ(side->GetParent(), group);
  EXPECT_EQ(cameras(), (std::vector<Camera *>{side, front}));
  EXPECT_EQ(scene.ExportCamera, 0);
  ASSERT_EQ(scene.Lights.Count(), 1u);
  EXPECT_EQ(scene.Lights.Get(0), lamp);

  // Out again: the camera is the World's last child.
  Select({side});
  Run(ModifyPage::GroupModify, b::kRemoveChild);
  EXPECT_EQ(cameras(), (std::vector<Camera *>{front, side}));
  EXPECT_EQ(scene.ExportCamera, 1);

  // Joined in selection order.
  Select({side, front});
  Run(ModifyPage::GroupCreate, b::kJoinSelected);
  EXPECT_EQ(cameras(), (std::vector<Camera *>{side, front}));
  EXPECT_EQ(scene.ExportCamera, 0);
  TreeObjects(World());
}

// A group may take an object only while the tree stays within the depth
// every tree operation and the scene file allow.
TEST_F(ModifyTest, GroupsNeverNestDeeperThanATreeMay) {
  // A chain of groups that just fits below the World.
  auto *chain = new Composite;
  GROUP *deepest = chain;
  for (int depth = 3; depth <= kMaxGroupDepth; ++depth) {
    auto *next = new Composite;
    deepest->Link(next);
    deepest = next;
  }
  AddSphere("Bottom", {0, 0, 0}, 1, deepest);
  World().Link(chain);
  ASSERT_EQ(GroupDepth(*deepest), kMaxGroupDepth);
  auto *holder = new Composite;
  World().Link(holder);
  AddSphere("H", {0, 0, 0}, 1, holder);

  Select({chain});
  Run(ModifyPage::GroupCreate, b::kJoinSelected);
  EXPECT_EQ(chain->GetParent(), &World());
  Select({holder, chain});
  Run(ModifyPage::GroupModify, b::kAddChild);
  EXPECT_EQ(chain->GetParent(), &World());
  EXPECT_EQ(holder->ChildCount(), 1u);
  const std::string tooDeep = "The object \"group #1\" holds groups nested "
                              "too deep to be placed in another group.";
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{tooDeep, tooDeep}));
  EXPECT_EQ(World().ChildCount(), 2u);
}

} // namespace
} // namespace tav
