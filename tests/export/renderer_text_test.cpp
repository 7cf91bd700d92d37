#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/program_records.h"
#include "document/renderer_description.h"
#include "document/scene.h"
#include "export/export_notes.h"
#include "export/object_writers.h"
#include "export/renderer_dialect.h"
#include "export/renderer_text.h"
#include "export/scene_export.h"
#include "geometry/dyn_array.h"
#include "scene/custom.h"
#include "scene/height_field.h"
#include "scene/polynomial.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/surface_solid_difference.h"
#include "scene/world.h"

namespace tav {
namespace {

TEST(RendererTextTest, TheGuardsOfNamesCommentsAndStrings) {
  struct Case {
    std::string text;
    bool identifier;
    std::string singleLine, blockComment;
    bool quotable;
  } cases[] = {
      {"shiny_red", true, "shiny_red", "shiny_red", true},
      {"_T2", true, "_T2", "_T2", true},
      {"", false, "", "", true},
      {"2nd", false, "2nd", "2nd", true},
      {"a b", false, "a b", "a b", true},
      {"caf\xC3\xA9", false, "caf\xC3\xA9", "caf\xC3\xA9", true},
      {"a}}b", false, "a}}b", "a}}b", true},
      {"a\nb\r\tc\x7F", false, "a b  c ", "a\nb\r\tc\x7F", false},
      {"x */ y /* z", false, "x */ y /* z", "x * / y / * z", true},
      {"/*/ **/ //*", false, "/*/ **/ //*", "/ * / ** / // *", true},
      {"say \"hi\"", false, "say \"hi\"", "say \"hi\"", false},
      {"c:\\hf.tga", false, "c:\\hf.tga", "c:\\hf.tga", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsRendererIdentifier(c.text), c.identifier);
    EXPECT_EQ(SingleLineText(c.text), c.singleLine);
    EXPECT_EQ(BlockCommentText(c.text), c.blockComment);
    EXPECT_EQ(IsQuotableText(c.text), c.quotable);
  }
}

// An object's text in one dialect, and the notes it leaves.
struct Written {
  std::string text;
  std::vector<std::string> notes;
};

Written Export(REAL_OBJECT &object, RendererIndex renderer,
               std::string_view inherited = "Chrome") {
  std::ostringstream out;
  ScopedExportNotes notes(out);
  WriteObjectText(out, object, inherited, renderer);
  return {out.str(), notes.Take().Lines()};
}

std::unique_ptr<REAL_OBJECT> Marker(std::string_view name,
                                    std::string_view comments,
                                    std::string_view texture,
                                    std::string_view definition) {
  auto custom = std::make_unique<Custom>(definition);
  custom->SetName(name);
  custom->SetComments(comments);
  custom->SetTexture(texture);
  return custom;
}

std::unique_ptr<REAL_OBJECT> Terrain(std::string_view image) {
  return std::make_unique<HeightField>(image, "Terrain");
}

std::unique_ptr<REAL_OBJECT> Ball(std::string_view definition) {
  auto polynomial = std::make_unique<Polynomial>(definition);
  polynomial->SetName("Ball");
  return polynomial;
}

constexpr RendererIndex kPov = RendererIndex::POV;
constexpr RendererIndex kPolyray = RendererIndex::Polyray;
constexpr RendererIndex kVivid = RendererIndex::Vivid;
constexpr RendererIndex kRayce = RendererIndex::Rayce;

const std::string kInjected = "sphere { <0, 0, 0>, 9 }";

// What a scene file from someone else could put into each field, and what
// every dialect makes of it: a name stays on its line, a comment stays a
// comment, a texture or definition that is no identifier and an image name
// that cannot be quoted never reach the renderer's code.
TEST(HostileTextTest, NoFieldOfTheSceneBecomesRendererCode) {
  ScopedProgramRecords records;
  using Make = std::function<std::unique_ptr<REAL_OBJECT>()>;
  const std::string header = "\n// Object type: Custom object\n// Name: M";
  const std::string refusedTexture =
      "M (Custom object): the texture name is no renderer identifier; the "
      "inherited texture is used";
  const std::string refusedDefinition =
      "M (Custom object): the definition name is no renderer identifier; the "
      "object is left out";
  const std::string refusedImage =
      "Terrain (HeightField): the image file name holds a quote, a backslash "
      "or a control character; the object is left out";
  struct Case {
    const char *what;
    Make make;
    RendererIndex renderer;
    std::string text;
    std::vector<std::string> notes;
  };
  const Make name = [&] {
    return Marker("M\n" + kInjected + "\r\n// x", "", "Red", "tav_marker");
  };
  const Make comment = [&] {
    return Marker("M", "x */ " + kInjected + " /* y", "Red", "tav_marker");
  };
  const Make texture = [&] {
    return Marker("M", "", "Red}}union{" + kInjected, "tav_marker");
  };
  const Make definition = [&] {
    return Marker("M", "", "Red", "tav_marker } " + kInjected);
  };
  const Make image = [&] {
    return Terrain("hf.tga\" } } " + kInjected +
                   " object { height_field { "
                   "tga \"hf.tga");
  };
  const Make windowsImage = [] { return Terrain("c:\\ray\\hf.tga"); };
  const Make polynomial = [&] { return Ball("tav_unit_ball " + kInjected); };

  const std::string nameLine = header + " " + kInjected + "  // x";
  const std::string commentBlock =
      header + "\n/*\nx * / " + kInjected + " / * y\n*/";
  const std::string textureLine =
      header +
      "\n// Texture refused, it is no renderer identifier: "
      "\"Red}}union{" +
      kInjected + "\"";
  const std::string definitionLine =
      header +
      "\n// Definition refused, it is no renderer identifier: "
      "\"tav_marker } " +
      kInjected + "\"\n";
  const std::string imageLine =
      "\n// Object type: HeightField\n// Name: Terrain\n// Image file "
      "refused, its name holds a quote, a backslash or a control character\n";
  const std::string ballLine =
      "\n// Object type: Polynomial\n// Name: Ball\n// Definition refused, it "
      "is no renderer identifier: \"tav_unit_ball " +
      kInjected + "\"\n";
  const std::string ballNote =
      "Ball (Polynomial): the definition name is no renderer identifier; the "
      "object is left out";
  const auto braced = [](const std::string &head, std::string_view texture) {
    return head + "\nobject\n{\n   tav_marker\n   texture { " +
           std::string(texture) + " }\n}\n";
  };
  const auto bare = [](const std::string &head, std::string_view texture) {
    return head + "\nobject\n{\n   tav_marker\n   " + std::string(texture) +
           "\n}\n";
  };

  const Case cases[] = {
      {"name", name, kPov, braced(nameLine, "Red"), {}},
      {"name", name, kPolyray, bare(nameLine, "Red"), {}},
      {"name", name, kVivid, nameLine, {}},
      {"name", name, kRayce, braced(nameLine, "Red"), {}},
      {"comment", comment, kPov, braced(commentBlock, "Red"), {}},
      {"comment", comment, kPolyray, bare(commentBlock, "Red"), {}},
      {"comment", comment, kVivid, commentBlock, {}},
      {"comment", comment, kRayce, braced(commentBlock, "Red"), {}},
      {"texture",
       texture,
       kPov,
       braced(textureLine, "Chrome"),
       {refusedTexture}},
      {"texture",
       texture,
       kPolyray,
       bare(textureLine, "Chrome"),
       {refusedTexture}},
      {"texture", texture, kVivid, textureLine, {refusedTexture}},
      {"texture",
       texture,
       kRayce,
       braced(textureLine, "Chrome"),
       {refusedTexture}},
      {"definition", definition, kPov, definitionLine, {refusedDefinition}},
      {"definition", definition, kPolyray, definitionLine, {refusedDefinition}},
      {"definition", definition, kVivid, header, {}},
      {"definition", definition, kRayce, definitionLine, {refusedDefinition}},
      {"image", image, kPov, imageLine, {refusedImage}},
      {"image", image, kPolyray, imageLine, {refusedImage}},
      {"image",
       image,
       kVivid,
       "\n// Object type: HeightField\n// Name: Terrain",
       {}},
      // Rayce has no height fields: the usual note, nothing of the name.
      {"image",
       image,
       kRayce,
       "\n// Object type: HeightField\n// Name: Terrain\n"
       "// REAL_OBJECT::ShapeToRayce(ofstream& outfile);\n",
       {}},
      {"backslash", windowsImage, kPov, imageLine, {refusedImage}},
      {"polynomial", polynomial, kPov, ballLine, {ballNote}},
      {"polynomial", polynomial, kPolyray, ballLine, {ballNote}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " +
                 std::string(DescriptionFor(c.renderer).name));
    std::unique_ptr<REAL_OBJECT> object = c.make();
    const Written written = Export(*object, c.renderer);
    EXPECT_EQ(written.text, c.text);
    EXPECT_EQ(written.notes, c.notes);
  }
}

// Refused objects inside groups: Polyray joins only real operands, and a
// trimmed surface whose surface is refused writes no lone trimming solid.
TEST(HostileTextTest, RefusedChildrenLeaveNoOperatorWithoutOperand) {
  ScopedProgramRecords records;
  DynArray<REAL_OBJECT *> children;
  children.Add(new Sphere);
  children.Add(Marker("M", "", "", "no good").release());
  children.Add(new Sphere);
  SolidUnion group(children);
  const std::string text = Export(group, kPolyray).text;
  const std::string sphere = Export(*group.Child(0), kPolyray).text;
  const std::string refused = Export(*group.Child(1), kPolyray).text;
  EXPECT_EQ(text, "\n// Object type: Union\n// Name: 'or'\nobject\n{\n" +
                      sphere + refused + "\n+" + sphere + "}\n");

  SurfaceSolidDifference clipped(Terrain("a\"b").release(), new Sphere);
  EXPECT_EQ(Export(clipped, kPolyray).text,
            "\n// Object type: Surface/Solid Difference\n"
            "// Name: Clipped surface\nobject\n{\n" +
                Export(*clipped.Child(0), kPolyray).text + "}\n");
}

// The World's texture is passed to every object: a refused one gives them
// none, with a comment where the objects begin.
TEST(HostileTextTest, TheWorldTextureIsCheckedToo) {
  ScopedProgramRecords records;
  Scene scene;
  scene.World().SetTexture("x } " + kInjected);
  scene.World().Link(new Sphere);
  for (const RendererDialect &dialect : RendererDialects()) {
    SCOPED_TRACE(DescriptionFor(dialect.index).name);
    std::ostringstream out;
    const ExportNotes notes = WriteSceneText(out, scene, dialect.index);
    // The name is only in the comment that stands for it.
    std::string text = out.str();
    const std::string refusal =
        "\n// Texture refused, it is no renderer identifier: \"x } " +
        kInjected + "\"\n// Object type: Sphere";
    const std::size_t at = text.find(refusal);
    ASSERT_NE(at, std::string::npos) << text;
    text.erase(at, refusal.size());
    EXPECT_EQ(text.find(kInjected), std::string::npos) << text;
    EXPECT_EQ(notes.Lines(),
              std::vector<std::string>{
                  "Root (World): the texture name is no renderer identifier; "
                  "the inherited texture is used"});
  }
  std::ostringstream pov;
  WriteSceneText(pov, scene, kPov);
  EXPECT_NE(pov.str().find("\n   texture {  }\n"), std::string::npos);
}

} // namespace
} // namespace tav
