#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "document/program_records.h"
#include "export/export_notes.h"
#include "export/mesh_text.h"
#include "export/object_writers.h"
#include "export/pov/pov_text_mode.h"
#include "export/pov_support.h"
#include "geometry/dyn_array.h"
#include "scene/bezier_patch.h"
#include "scene/blob.h"
#include "scene/box.h"
#include "scene/composite.h"
#include "scene/line.h"
#include "scene/omni_light.h"
#include "scene/polygon3d.h"
#include "scene/polyhedral.h"
#include "scene/solid_difference.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "support/object_list.h"

namespace tav {
namespace {

// The objects' text for POV-Ray 3.7, the default of a stream.
std::string Pov(REAL_OBJECT &object, std::string_view inherited = {}) {
  std::ostringstream out;
  WriteObjectText(out, object, inherited, RendererIndex::POV);
  return out.str();
}

bool Holds(const std::string &text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

std::size_t CountOf(const std::string &text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

template <typename T> T *Named(T *object, std::string_view name) {
  object->SetName(name);
  return object;
}

Sphere *SphereAt(std::string_view name, const Vector3 &at,
                 bool hidden = false) {
  auto *sphere = Named(new Sphere, name);
  sphere->Translate(at);
  sphere->SetHidden(hidden);
  return sphere;
}

Polyhedral *MeshOf(const char *triangles) {
  std::istringstream lines(triangles);
  return new Polyhedral(lines, "m.tri", "Mesh");
}

// The numbers after the word, up to the closing '>'.
std::vector<double> NumbersAfter(const std::string &text,
                                 std::string_view word) {
  std::vector<double> numbers;
  const std::size_t at = text.find(word);
  if (at == std::string::npos)
    return numbers;
  const char *p = text.c_str() + at + word.size();
  while (*p != '>' && *p != '\0') {
    char *end = nullptr;
    const double value = std::strtod(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    numbers.push_back(value);
    p = end;
  }
  return numbers;
}

class PovObjectTextTest : public testing::Test {
protected:
  ScopedProgramRecords records_;
};

// The matrix is the Lcs itself: a point maps as in the views. A turn alone
// keeps its three lines, even where its decomposition leaves rounding in
// the shear; the classic language keeps them for every object.
TEST_F(PovObjectTextTest, AShearedObjectIsWrittenWithItsWholeLcs) {
  Box box;
  box.Scale({1.5f, 2.0f, 0.5f});
  box.Shear(0, 0.25f, -0.5f);
  box.Rotate({0.3f, -0.7f, 1.1f});
  box.Translate({4.0f, -2.0f, 7.5f});
  const std::string text = Pov(box);
  EXPECT_FALSE(Holds(text, "scale")) << text;
  const std::vector<double> matrix = NumbersAfter(text, "\n   matrix < ");
  ASSERT_EQ(matrix.size(), 12u) << text;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(matrix[static_cast<std::size_t>(3 * r + c)],
                  box.GetLcs()(r, c),
                  1e-4 * std::max(1.0, std::fabs(box.GetLcs()(r, c))))
          << r << "," << c;

  std::ostringstream classic;
  const ScopedPovLanguage old(classic, PovLanguage{"2"});
  WriteObjectText(classic, box, {}, RendererIndex::POV);
  EXPECT_TRUE(Holds(classic.str(), "\n   scale ")) << classic.str();
  EXPECT_FALSE(Holds(classic.str(), "matrix"));

  Box turned;
  const double degree = std::numbers::pi / 180.0;
  turned.Rotate({static_cast<float>(30 * degree),
                 static_cast<float>(45 * degree),
                 static_cast<float>(60 * degree)});
  EXPECT_TRUE(Holds(Pov(turned), "\n\n   scale < 1, 1, 1 >\n   rotate < 30, "
                                 "45, 60 >\n   translate < 0, 0, 0 >\n"))
      << Pov(turned);
}

// A group writes its construct only around two or more objects: POV-Ray
// warns of CSG with fewer. One is written alone in "object { }", none
// leaves the comment header and whatever comments the children write.
TEST_F(PovObjectTextTest, GroupsOfFewerThanTwoWrittenObjects) {
  struct Case {
    const char *what;
    std::function<GROUP *()> make;
    const char *opening; // after the group's header
    std::size_t spheres; // sphere objects written
  } cases[] = {
      {"a union with one visible child",
       [] {
         return new SolidUnion(
             test::ListOf({SphereAt("A", {}, true), SphereAt("B", {1, 0, 0}),
                           SphereAt("C", {2, 0, 0}, true)}));
       },
       "\nobject\n{\n// Object type: Sphere\n// Name: B", 1},
      {"a composite of a hidden sphere and a wire",
       [] {
         auto *group = new Composite;
         group->Link(SphereAt("A", {}, true));
         group->Link(new Line({0, 0, 0}, {1, 0, 0}));
         return group;
       },
       "\n\n// Object type: Line", 0},
      {"a composite whose inner union writes nothing",
       [] {
         auto *group = new Composite;
         group->Link(new SolidUnion(
             test::ListOf({SphereAt("A", {}, true), SphereAt("B", {}, true)})));
         group->Link(SphereAt("C", {}));
         return group;
       },
       "\nobject\n{\n// Object type: Union", 1},
      {"a composite whose mesh has no triangle with an area",
       [] {
         auto *group = new Composite;
         group->Link(MeshOf("0 0 0  1 0 0  2 0 0\n"));
         group->Link(SphereAt("B", {}));
         return group;
       },
       "\nobject\n{\n// Object type: Polyhedral", 1},
      {"a composite of a light and a sphere",
       [] {
         auto *group = new Composite;
         group->Link(new OmniLight);
         group->Link(SphereAt("B", {}));
         return group;
       },
       "\nunion\n{\n", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<GROUP> group(c.make());
    const std::string text = Pov(*group);
    const std::string header =
        "\n// Object type: " + std::string(group->ClassName()) +
        "\n// Name: " + std::string(group->GetName());
    EXPECT_EQ(text.rfind(header + c.opening, 0), 0u) << text;
    EXPECT_EQ(CountOf(text, "sphere {"), c.spheres) << text;
    EXPECT_EQ(CountOf(text, "{"), CountOf(text, "}")) << text;
  }
}

// Whether the corners, as the vector form writes them, span an area.
TEST(TriangleAreaTest, TrianglesWithoutAnAreaAsWritten) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char *what;
    Vector3 a, b, c;
    bool area;
  } cases[] = {
      {"a plain triangle", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, true},
      {"corners on a line", {0, 0, 0}, {1, 1, 1}, {3, 3, 3}, false},
      {"a corner twice", {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, false},
      {"corners the rounding joins",
       {12345.1f, 8, 10},
       {12345.2f, 8, 10},
       {12345.1f, 8.5f, 10},
       false},
      {"a small triangle", {0, 0, 0}, {1e-4f, 0, 0}, {0, 1e-4f, 0}, true},
      {"a large triangle far out",
       {1e5f, 0, 0},
       {1.001e5f, 0, 0},
       {1e5f, 100, 0},
       true},
      {"corners written as 0",
       {0, 0, 0},
       {1e-10f, 0, 0},
       {0, 1e-10f, 0},
       false},
      {"a corner that is not finite, written as 0",
       {inf, 0, 0},
       {0, 0, 0},
       {0, 1, 0},
       false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(HasAreaAsWritten(c.a, c.b, c.c), c.area) << c.what;
}

TEST_F(PovObjectTextTest, AMeshLeavesOutTheTrianglesWithoutAnArea) {
  std::unique_ptr<Polyhedral> two(MeshOf("0 0 0  1 0 0  0 1 0\n"
                                         "0 0 0  1 0 0  2 0 0\n"
                                         "1 0 0  1 1 0  0 1 0\n"));
  const std::string text = Pov(*two, "Gold");
  // Outside a scene file the mesh is written where it is used.
  EXPECT_TRUE(Holds(text, "\n// Name: Mesh\n// Degenerate triangles left "
                          "out: 1\nobject\n{\n   mesh2\n   {\n"))
      << text;
  EXPECT_TRUE(Holds(text, "      face_indices\n      {\n         2,\n"
                          "         < 0, 1, 2 >,\n         < 1, 4, 2 >\n"
                          "      }\n   }\n   texture { Gold }\n}\n"))
      << text;
  EXPECT_EQ(CountOf(text, "triangle {"), 0u);

  // One triangle is a mesh too, none is not written at all.
  std::unique_ptr<Polyhedral> one(MeshOf("0 0 0  1 0 0  0 1 0\n"));
  EXPECT_TRUE(Holds(Pov(*one), "      vertex_vectors\n      {\n         3,\n"
                               "         < 0, 0, 0 >,\n         < 1, 0, 0 >,\n"
                               "         < 0, 1, 0 >\n      }\n"))
      << Pov(*one);
  std::unique_ptr<Polyhedral> none(MeshOf("0 0 0  0 0 0  1 1 1\n"));
  EXPECT_EQ(Pov(*none), "\n// Object type: Polyhedral\n// Name: Mesh\n"
                        "// Degenerate triangles left out: 1\n");
}

// The views trim the surface with the solid whether it is shown or not:
// the solid is written hidden too, as a clipping shape without textures
// (POV-Ray refuses them there), and stays hidden.
TEST_F(PovObjectTextTest, TheTrimmingSolidClipsTheSurface) {
  BezierPatch::ControlNet net{};
  for (std::size_t i = 0; i < net.size(); ++i)
    net[i] = {static_cast<float>(i % 4), 0.0f, static_cast<float>(i / 4)};
  Sphere *cutter = SphereAt("Cutter", {1, 0, 1}, true);
  cutter->SetTexture("Red");
  SurfaceSolidDifference clipped(Named(new BezierPatch(net), "Sheet"), cutter);
  const std::string text = Pov(clipped, "Gold");
  const std::size_t clip = text.find("   clipped_by\n   {\n      object\n"
                                     "      {\n// Object type: Sphere\n"
                                     "// Name: Cutter\n");
  ASSERT_NE(clip, std::string::npos) << text;
  EXPECT_TRUE(Holds(text, "texture { Gold }"));
  EXPECT_EQ(text.find("texture", clip), std::string::npos) << text;
  EXPECT_TRUE(Holds(text, "         inverse\n      }\n   }\n}\n"));
  EXPECT_TRUE(cutter->IsHidden());

  Box *cropper = Named(new Box, "Cropper");
  SurfaceSolidIntersection cropped(Named(new BezierPatch(net), "Sheet"),
                                   cropper);
  const std::string kept = Pov(cropped);
  EXPECT_TRUE(Holds(kept, "   clipped_by\n   {\n// Object type: Box")) << kept;
  EXPECT_FALSE(Holds(kept, "inverse"));

  // Without its surface the solid is not written: it only cuts.
  cropped.Child(0)->SetHidden(true);
  EXPECT_EQ(Pov(cropped), "\n// Object type: Surface/Solid Intersection\n"
                          "// Name: Cropped surface\n");
}

// A lone sphere of a blob ends where the views draw it: the field of a
// component of strength 1 and radius r, (1 - (d / r)^2)^2, reaches the
// threshold at the unit sphere of the component.
TEST_F(PovObjectTextTest, ABlobSphereEndsWhereTheViewsDrawIt) {
  for (const float threshold : {0.2f, 0.6f, 0.9f}) {
    SCOPED_TRACE(threshold);
    Blob blob;
    blob.Threshold = threshold;
    blob.Link(SphereAt("Drop", {2, 0, 0}));
    const std::string text = Pov(blob);
    const std::size_t centre = text.find("< 0, 0, 0 >, ");
    ASSERT_NE(centre, std::string::npos) << text;
    const double radius = std::strtod(text.c_str() + centre + 13, nullptr);
    const double field = std::pow(1.0 - 1.0 / (radius * radius), 2.0);
    EXPECT_NEAR(field, threshold, 1e-5) << text;
  }

  // No threshold between 0 and 1 shows anything: 0.5 in its place, noted.
  Blob blob;
  blob.SetName("Drops");
  blob.Threshold = 1.5f;
  blob.Link(SphereAt("Drop", {}));
  blob.Link(SphereAt("Gone", {}, true));
  blob.Link(Named(new Box, "Beside"));
  std::ostringstream out;
  ScopedExportNotes notes(out);
  WriteObjectText(out, blob, {}, RendererIndex::POV);
  const std::string text = out.str();
  EXPECT_TRUE(Holds(text, "      threshold 0.5\n")) << text;
  EXPECT_EQ(notes.Take().Lines(),
            std::vector<std::string>{"Drops (Blob): the threshold is not "
                                     "between 0 and 1; 0.5 is written"});
  // The box stands beside the blob; the hidden sphere is no component.
  EXPECT_EQ(text.rfind("\n// Object type: Blob\n// Name: Drops\nunion\n{", 0),
            0u)
      << text;
  EXPECT_EQ(CountOf(text, "strength 1"), 1u);
  EXPECT_TRUE(Holds(text, "   }\n\n// Object type: Box\n// Name: Beside\n"));
}

TEST_F(PovObjectTextTest, APolygonIsClosed) {
  Polygon3D open;
  for (const Vector3 &v :
       {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0)})
    open.AddVertex(v);
  EXPECT_TRUE(Holds(Pov(open), "   polygon\n   {\n      4,\n      < 0, 0, 0 >, "
                               "< 2, 0, 0 >, < 0, 2, 0 >, < 0, 0, 0 >\n   }\n"))
      << Pov(open);
  Polygon3D closed;
  for (const Vector3 &v :
       {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, 0)})
    closed.AddVertex(v);
  EXPECT_TRUE(Holds(Pov(closed), "      4,\n      < 0, 0, 0 >, < 2, 0, 0 >, "
                                 "< 0, 2, 0 >, < 0, 0, 0 >\n"))
      << Pov(closed);
  // POV-Ray refuses a polygon of fewer than three points.
  Polygon3D line;
  line.AddVertex({0, 0, 0});
  line.AddVertex({1, 0, 0});
  EXPECT_EQ(Pov(line), "\n// Object type: Polygon3D\n// Name: NoName\n"
                       "// A polygon needs three vertices: left out\n");
}

} // namespace
} // namespace tav
