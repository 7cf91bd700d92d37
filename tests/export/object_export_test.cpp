#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "document/program_records.h"
#include "export/object_export.h"
#include "export/object_writers.h"
#include "export/pov/pov_text_mode.h"
#include "export/pov_support.h"
#include "geometry/dyn_array.h"
#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/composite.h"
#include "scene/line.h"
#include "scene/omni_light.h"
#include "scene/polygon3d.h"
#include "scene/scene_context.h"
#include "scene/solid_difference.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/surface_solid_difference.h"
#include "scene/world.h"
#include "support/object_list.h"

namespace tav {
namespace {

using Export = RendererIndex;

std::string Text(REAL_OBJECT &object, Export how,
                 std::string_view inherited = {}) {
  std::ostringstream out;
  WriteObjectText(out, object, inherited, how);
  return out.str();
}

std::string Pov(REAL_OBJECT &object, std::string_view inherited = {}) {
  return Text(object, RendererIndex::POV, inherited);
}

// The text for POV-Ray's classic language (versions before 3).
std::string ClassicPov(REAL_OBJECT &object) {
  std::ostringstream out;
  const ScopedPovLanguage classic(out, PovLanguage{"2"});
  WriteObjectText(out, object, {}, RendererIndex::POV);
  return out.str();
}

Sphere *NamedSphere(std::string_view name) {
  auto *sphere = new Sphere;
  sphere->SetName(name);
  return sphere;
}

// The objects read the program's display settings.
class ObjectExportTest : public testing::Test {
protected:
  ScopedProgramRecords records_;
};

TEST_F(ObjectExportTest, TheWrapperOfASphere) {
  std::unique_ptr<Sphere> ball(NamedSphere("Ball"));
  ball->SetTexture("Red");
  EXPECT_EQ(Pov(*ball), "\n// Object type: Sphere\n// Name: Ball\nobject\n{\n"
                        "   sphere { < 0, 0, 0 >, 1 }\n\n"
                        "   scale < 1, 1, 1 >\n"
                        "   rotate < 0, 0, 0 >\n"
                        "   translate < 0, 0, 0 >\n\n"
                        "   texture { Red }\n}\n");
  EXPECT_EQ(Text(*ball, RendererIndex::Polyray),
            "\n// Object type: Sphere\n// Name: Ball\nobject\n{\n"
            "   sphere < 0, 0, 0 >, 1\n\n"
            "   scale < 1, 1, 1 >\n"
            "   shear 0, 0, 0, 0, 0, 0\n"
            "   rotate < 0, 0, 0 >\n"
            "   translate < 0, 0, 0 >\n\n"
            "   Red\n}\n");
  EXPECT_EQ(Text(*ball, RendererIndex::Vivid),
            "\n// Object type: Sphere\n// Name: Ball");
}

TEST_F(ObjectExportTest, TexturesComeFromTheNearestGroupThatNamesOne) {
  std::unique_ptr<Sphere> plain(NamedSphere("Plain"));
  EXPECT_NE(Pov(*plain, "Chrome").find("\n   texture { Chrome }\n"),
            std::string::npos);
  // No name anywhere: the braces hold two blanks.
  EXPECT_NE(Pov(*plain).find("\n   texture {  }\n"), std::string::npos);

  Composite group;
  group.SetTexture("Gold");
  group.Link(NamedSphere("Inner"));
  const std::string text = Pov(group, "Chrome");
  EXPECT_NE(text.find("texture { Gold }"), std::string::npos);
  EXPECT_EQ(text.find("Chrome"), std::string::npos);
}

TEST_F(ObjectExportTest, HiddenObjectsAndKindsSwitchedOffWriteNothing) {
  std::unique_ptr<Sphere> sphere(NamedSphere("S"));
  sphere->SetHidden(true);
  EXPECT_EQ(Pov(*sphere), "");
  EXPECT_EQ(Text(*sphere, RendererIndex::Vivid), "");
  sphere->SetHidden(false);
  DisplaySettings().showSolids = false;
  EXPECT_EQ(Pov(*sphere), "");
  EXPECT_EQ(Text(*sphere, RendererIndex::Polyray), "");

  // A hidden group hides its visible children too.
  DisplaySettings().showSolids = true;
  Composite group;
  group.Link(NamedSphere("Visible"));
  group.SetHidden(true);
  EXPECT_EQ(Pov(group), "");
  EXPECT_EQ(Text(group, RendererIndex::Polyray), "");

  // Lights and wires are written hidden or not.
  OmniLight light;
  light.SetHidden(true);
  EXPECT_NE(Pov(light).find("light_source"), std::string::npos);
  Line line({0, 0, 0}, {1, 0, 0});
  line.SetHidden(true);
  DisplaySettings().showWires = false;
  EXPECT_EQ(Pov(line), "\n// Object type: Line\n// Name: NoName\n"
                       "// Wire objects are only exported to DXF, not POV, "
                       "skipped.\n\n");
}

// A spot light shines along its axis with the same cone in every
// renderer.
TEST_F(ObjectExportTest, ASpotLightPointsAlongItsAxis) {
  std::unique_ptr<SpotLight> spot =
      SpotLight::Aimed({30, 40, 0}, {0, 0, 0}, 10);
  spot->Colour = {255, 0, 0};
  EXPECT_EQ(Pov(*spot),
            "\n// Object type: SpotLight\n// Name: 'Spot' Light #1\n"
            "light_source \n{\n   < 30, 40, 0 >\n"
            "   color rgb < 1, 0, 0 >\n   spotlight\n"
            "   point_at < 24, 32, 0 >\n   radius 20\n"
            "   falloff 30\n}\n");
  EXPECT_EQ(Text(*spot, RendererIndex::Rayce), Pov(*spot));
  EXPECT_NE(Text(*spot, RendererIndex::Polyray)
                .find("spot_light < 1, 0, 0 >, < 30, 40, 0 >, "
                      "< 24, 32, 0 >, 1, 20, 30\n"),
            std::string::npos);
  EXPECT_EQ(Text(*spot, RendererIndex::Vivid), "");
}

TEST_F(ObjectExportTest, PolyrayJoinsTheChildrenOfAGroup) {
  SolidUnion three(
      test::ListOf({NamedSphere("A"), NamedSphere("B"), NamedSphere("C")}));
  const std::string text = Text(three, RendererIndex::Polyray);
  std::ostringstream sphere;
  WriteObjectText(sphere, *three.Child(0), "", RendererIndex::Polyray);
  const std::string a = sphere.str();
  const auto child = [&](std::string_view name) {
    std::string text = a;
    text.replace(text.find("Name: A"), 7, "Name: " + std::string(name));
    return text;
  };
  EXPECT_EQ(text, "\n// Object type: Union\n// Name: 'or'\nobject\n{\n" +
                      child("A") + "\n+" + child("B") + "\n+" + child("C") +
                      "}\n");

  // A child that writes nothing gets no join either.
  three.Child(1)->SetHidden(true);
  EXPECT_EQ(Text(three, RendererIndex::Polyray),
            "\n// Object type: Union\n// Name: 'or'\nobject\n{\n" + child("A") +
                "\n+" + child("C") + "}\n");
  three.Child(0)->SetHidden(true);
  EXPECT_EQ(Text(three, RendererIndex::Polyray),
            "\n// Object type: Union\n// Name: 'or'\nobject\n{\n" + child("C") +
                "}\n");

  SolidUnion one(test::ListOf({NamedSphere("A")}));
  EXPECT_EQ(Text(one, RendererIndex::Polyray).find("\n+"), std::string::npos);
  Composite empty;
  EXPECT_EQ(Text(empty, RendererIndex::Polyray),
            "\n// Object type: Composite\n// Name: group #1\nobject\n{\n}\n");
}

TEST_F(ObjectExportTest, TheJoinOfEveryGroup) {
  SolidUnion unionGroup;
  SolidDifference difference;
  Composite composite;
  World world;
  EXPECT_EQ(PolyrayJoin(unionGroup), "\n+");
  EXPECT_EQ(PolyrayJoin(difference), "\n-");
  EXPECT_EQ(PolyrayJoin(composite), "\n+");
  EXPECT_EQ(PolyrayJoin(world), "\n");
  SurfaceSolidDifference clipped;
  EXPECT_EQ(PolyrayJoin(clipped), "\n-");
}

TEST_F(ObjectExportTest, RayceDifferenceOfOneChild) {
  SolidDifference difference(test::ListOf({NamedSphere("A")}));
  const std::string text = Text(difference, RendererIndex::Rayce);
  EXPECT_EQ(text.rfind("\n// Object type: Difference\n// Name: 'and not'"
                       "\nintersection\n{\n\n// Object type: Sphere",
                       0),
            0u);
  EXPECT_NE(text.find("}\nunion {\n   inverse\n}\n}\n"), std::string::npos);
}

TEST_F(ObjectExportTest, PolyrayWritesAHiddenTrimmingSolidAndHidesItAgain) {
  BezierPatch::ControlNet net{};
  auto *patch = new BezierPatch(net);
  auto *solid = NamedSphere("Cutter");
  solid->SetHidden(true);
  SurfaceSolidDifference clipped(patch, solid);
  const std::string text = Text(clipped, RendererIndex::Polyray);
  EXPECT_NE(text.find("\n-\n// Object type: Sphere\n// Name: Cutter"),
            std::string::npos);
  EXPECT_TRUE(solid->IsHidden());
  // Without its surface the solid is not written: it only cuts.
  patch->SetHidden(true);
  EXPECT_EQ(Text(clipped, RendererIndex::Polyray),
            "\n// Object type: Surface/Solid Difference\n"
            "// Name: Clipped surface\nobject\n{\n}\n");
  // POV-Ray's classic language has no construct for it: a note instead of
  // an unmatched brace.
  EXPECT_EQ(ClassicPov(clipped),
            "\n// Object type: Surface/Solid Difference\n"
            "// Name: Clipped surface\n"
            "// REAL_OBJECT::ShapeToPOV(ofstream& outfile);\n");
}

TEST_F(ObjectExportTest, ObjectsWithoutAShapeInTheRendererBecomeANote) {
  Polygon3D polygon;
  polygon.AddVertex({0, 0, 0});
  const std::string header = "\n// Object type: Polygon3D\n// Name: NoName\n";
  EXPECT_EQ(ClassicPov(polygon),
            header + "// REAL_OBJECT::ShapeToPOV(ofstream& outfile);\n");
  EXPECT_EQ(Text(polygon, RendererIndex::Polyray),
            header + "// REAL_OBJECT::ShapeToPolyray(ofstream& outfile);\n");
  EXPECT_EQ(Text(polygon, RendererIndex::Rayce),
            header + "// REAL_OBJECT::ShapeToRayce(ofstream& outfile);\n");
}

TEST_F(ObjectExportTest, CommentsAreWrittenBetweenMarks) {
  Box box;
  box.SetComments("first\nsecond");
  std::ostringstream out;
  WriteObjectHeader(out, box);
  EXPECT_EQ(out.str(),
            "\n// Object type: Box\n// Name: NoName\n/*\nfirst\nsecond\n*/");
}

} // namespace
} // namespace tav
