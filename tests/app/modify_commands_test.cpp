#include <gtest/gtest.h>

#include <sstream>

#include "app/light_colour.h"
#include "modify_fixture.h"
#include "scene/bezier_patch.h"
#include "scene/composite.h"
#include "scene/object_cast.h"
#include "scene/omni_light.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/trimmed_surface.h"

namespace tav {
namespace {

namespace b = modify_button;
using test::ModifyTest;
using test::TreeObjects;

BezierPatch *AddPatch(GROUP &group) {
  BezierPatch::ControlNet net;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      net[static_cast<std::size_t>(4 * r + c)] = {20.0f * r, 0, 20.0f * c};
  auto *patch = new BezierPatch(net);
  patch->SetName("Patch");
  group.Link(patch);
  return patch;
}

// The selection never holds a group together with one of its own
// ancestors, so "Add child" can never link an object below itself.
TEST_F(ModifyTest, NoGroupIsOfferedToAnObjectThatHoldsIt) {
  auto *outer = new Composite;
  World().Link(outer);
  auto *group = new Composite;
  outer->Link(group);
  AddSphere("G", {0, 0, 0}, 5, group);
  Select({group, outer});
  EXPECT_FALSE(Enabled(ModifyPage::GroupModify, b::kAddChild));
  Run(ModifyPage::GroupModify, b::kAddChild);
  EXPECT_EQ(group->GetParent(), outer);
  EXPECT_EQ(outer->GetParent(), &World());
  TreeObjects(World());
}

class CsgTest : public ModifyTest {
protected:
  Sphere *a = AddSphere("A", {0, 0, 0});
  Sphere *b = AddSphere("B", {15, 0, 0});
};

TEST_F(CsgTest, EachButtonBuildsItsGroupOfTheSelectionInOrder) {
  struct Case {
    int id;
    std::uint16_t typeId;
  } cases[] = {{b::kAdd, SolidUnion::kTypeId},
               {b::kSubtract, SolidDifference::kTypeId},
               {b::kIntersect, SolidIntersection::kTypeId}};
  for (const Case &c : cases) {
    Select({a, b});
    boxes_.Answer(platform::IdNo);
    Run(ModifyPage::SolidModify, c.id);
    ASSERT_EQ(World().ChildCount(), 1u) << c.id;
    GROUP *group = World().Child(0)->AsGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->TypeId(), c.typeId);
    ASSERT_EQ(group->ChildCount(), 2u);
    EXPECT_EQ(group->Child(0), a);
    EXPECT_EQ(group->Child(1), b);
    // The members stay selected, now inside the group.
    EXPECT_EQ(State().Selection()->ChildCount(), 2u);
    TreeObjects(World());
    // Back to the World for the next case: the group dissolves.
    Run(ModifyPage::GroupModify, b::kRemoveChild);
    ASSERT_EQ(World().ChildCount(), 2u);
  }
  const auto &question = boxes_.Records().front();
  EXPECT_EQ(question.text, "Evaluate now ?");
  EXPECT_EQ(question.caption, "Create Solid");
  EXPECT_EQ(question.style, platform::MbYesNoCancel | platform::MbIconQuestion);
  EXPECT_EQ(question.owner, &page_);
}

TEST_F(CsgTest, TheDifferenceTakesTheLaterMembersFromTheFirst) {
  Select({b, a});
  boxes_.Answer(platform::IdNo);
  Run(ModifyPage::SolidModify, b::kSubtract);
  SolidDifference *difference = ObjectAs<SolidDifference>(*World().Child(0));
  ASSERT_NE(difference, nullptr);
  // B reaches from 5 to 25 along X, A from -10 to 10.
  EXPECT_TRUE(difference->IsInside({20, 0, 0}));
  EXPECT_FALSE(difference->IsInside({7, 0, 0}));
}

TEST_F(CsgTest, YesShowsTheEvaluatedResultAtOnceAndNoDoesNot) {
  for (const int answer : {platform::IdYes, platform::IdNo}) {
    Select({a, b});
    boxes_.Answer(answer);
    Run(ModifyPage::SolidModify, b::kAdd);
    const std::uint8_t evaluated = answer == platform::IdYes ? 1 : 0;
    EXPECT_EQ(a->GetEvalInfo().evaluated, evaluated);
    EXPECT_EQ(b->GetEvalInfo().evaluated, evaluated);
    Run(ModifyPage::GroupModify, b::kRemoveChild);
    // Leaving the group ends the evaluated display.
    EXPECT_EQ(a->GetEvalInfo().evaluated, 0);
  }
}

TEST_F(CsgTest, CancelAndRefusalsChangeNothing) {
  Select({a, b});
  boxes_.Answer(platform::IdCancel);
  Run(ModifyPage::SolidModify, b::kAdd);
  EXPECT_EQ(World().ChildCount(), 2u);
  EXPECT_EQ(a->GetParent(), &World());
  ASSERT_EQ(boxes_.Records().size(), 1u);

  // An operand inside a composite: the warning, once, and no question.
  auto *composite = new Composite;
  World().Link(composite);
  Sphere *inside = AddSphere("C", {0, 30, 0}, 10, composite);
  Select({a, inside});
  Run(ModifyPage::SolidModify, b::kIntersect);
  ASSERT_EQ(boxes_.Records().size(), 2u);
  const auto &warning = boxes_.Records().back();
  EXPECT_EQ(warning.text,
            "Objects to be joined in a composite solid must be children of "
            "the World-node.\n\rThe operation is aborted.\n\rYou can relink "
            "an object to the root by using 'Remove Child' in Modify | Group.");
  EXPECT_EQ(warning.caption, "Error");
  EXPECT_EQ(warning.Icon(), platform::MbIconExclamation);
  EXPECT_EQ(World().ChildCount(), 3u);
  EXPECT_EQ(inside->GetParent(), composite);

  // After "Remove child" the same command succeeds.
  Select({inside});
  Run(ModifyPage::GroupModify, b::kRemoveChild);
  Select({a, inside});
  boxes_.Answer(platform::IdNo);
  Run(ModifyPage::SolidModify, b::kIntersect);
  EXPECT_NE(ObjectAs<SolidIntersection>(*a->GetParent()), nullptr);
  EXPECT_EQ(inside->GetParent(), a->GetParent());

  // One solid is no operand list: nothing happens, nothing is said.
  const std::size_t said = boxes_.Records().size();
  Select({b});
  Run(ModifyPage::SolidModify, b::kAdd);
  EXPECT_EQ(boxes_.Records().size(), said);
  EXPECT_EQ(b->GetParent(), &World());
}

TEST_F(CsgTest, WithoutASelectionTheCommandsSaySo) {
  State().DeleteSelection();
  for (const auto &[page, id] :
       {std::pair{ModifyPage::SolidModify, b::kAdd},
        {ModifyPage::SurfaceModify, b::kSubtractSolid}}) {
    Run(page, id);
    const auto &box = boxes_.Records().back();
    EXPECT_EQ(box.text, "No selection, option should have been disabled");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.style, platform::MbOk);
  }
  EXPECT_EQ(boxes_.Records().size(), 2u);
  EXPECT_EQ(World().ChildCount(), 2u);
}

TEST_F(ModifyTest, TrimmingTakesTheSurfaceAndTheSolidFromAnyGroup) {
  struct Case {
    int id;
    std::uint16_t typeId;
  } cases[] = {{b::kSubtractSolid, SurfaceSolidDifference::kTypeId},
               {b::kIntersectSolid, SurfaceSolidIntersection::kTypeId}};
  for (const Case &c : cases) {
    auto *composite = new Composite;
    World().Link(composite);
    BezierPatch *patch = AddPatch(*composite);
    Sphere *kept = AddSphere("Kept", {0, 50, 0}, 5, composite);
    Sphere *solid = AddSphere("Cutter", {30, 0, 30});
    Select({patch, solid});
    Run(ModifyPage::SurfaceModify, c.id);
    TRIMMED_SURFACE *trimmed = patch->GetParent()->AsTrimmedSurface();
    ASSERT_NE(trimmed, nullptr) << c.id;
    EXPECT_EQ(trimmed->TypeId(), c.typeId);
    EXPECT_EQ(trimmed->GetParent(), &World());
    EXPECT_EQ(trimmed->Child(0), patch);
    EXPECT_EQ(trimmed->Child(1), solid);
    EXPECT_EQ(patch->GetEvalInfo().evaluated, 1);
    EXPECT_EQ(kept->GetParent(), composite);
    TreeObjects(World());
  }
  // No question was asked.
  EXPECT_TRUE(boxes_.Records().empty());

  // The solid first is no trim pair.
  Sphere *first = AddSphere("First", {0, 0, 0});
  BezierPatch *second = AddPatch(World());
  Select({first, second});
  Run(ModifyPage::SurfaceModify, b::kSubtractSolid);
  EXPECT_EQ(second->GetParent(), &World());
  EXPECT_EQ(first->GetParent(), &World());
}

TEST_F(ModifyTest, TheLightColourDialogStartsFromTheSelectedLights) {
  FillLightColourRequest(colourRequest_, &page_);
  EXPECT_EQ(colourRequest_.flags, 3u);
  EXPECT_EQ(colourRequest_.owner, &page_);

  auto *first = new OmniLight;
  first->Colour = {10, 20, 30};
  auto *second = new OmniLight;
  second->Colour = {40, 50, 60};
  World().Link(first);
  World().Link(second);
  platform::ScopedColourDialogScript dialog;
  Select({first});
  dialog.Choose(platform::Rgb(1, 2, 3));
  Run(ModifyPage::LightModify, b::kSetColour);
  ASSERT_EQ(dialog.Records().size(), 1u);
  const platform::ColourRequest &asked = dialog.Records()[0];
  EXPECT_EQ(asked.colour, platform::Rgb(10, 20, 30));
  EXPECT_EQ(asked.customColours[0], platform::Rgb(10, 20, 30));
  for (int i = 1; i < 16; ++i)
    EXPECT_EQ(asked.customColours[static_cast<std::size_t>(i)],
              platform::Rgb(255, 255, 16 * i + 15))
        << i;
  EXPECT_EQ(first->Colour, (LIGHT::Rgb{1, 2, 3}));
  EXPECT_EQ(second->Colour, (LIGHT::Rgb{40, 50, 60}));

  // Two lights: the last one's colour is preselected, both get the choice;
  // Cancel changes neither.
  Select({first, second});
  dialog.Choose(platform::Rgb(200, 100, 0));
  Run(ModifyPage::LightModify, b::kSetColour);
  EXPECT_EQ(dialog.Records()[1].colour, platform::Rgb(40, 50, 60));
  EXPECT_EQ(dialog.Records()[1].customColours[0], platform::Rgb(1, 2, 3));
  EXPECT_EQ(first->Colour, (LIGHT::Rgb{200, 100, 0}));
  EXPECT_EQ(second->Colour, (LIGHT::Rgb{200, 100, 0}));
  dialog.Cancel();
  Run(ModifyPage::LightModify, b::kSetColour);
  EXPECT_EQ(first->Colour, (LIGHT::Rgb{200, 100, 0}));
  EXPECT_EQ(colourRequest_.colour, platform::Rgb(200, 100, 0));
}

} // namespace
} // namespace tav
