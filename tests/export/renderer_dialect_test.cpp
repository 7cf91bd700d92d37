#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "document/category_extensions.h"
#include "document/program_records.h"
#include "document/renderer_choice.h"
#include "document/renderer_description.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "export/export_commands.h"
#include "export/render_command.h"
#include "export/render_dialog_logic.h"
#include "export/renderer_dialect.h"
#include "export/scene_export.h"
#include "scene/line.h"
#include "scene/polygon3d.h"
#include "scene/world.h"

namespace tav {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char &c : upper)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Every line of the renderer table is what every place that asks for a
// renderer finds: the descriptions, the names on the command line and in
// TAV.INI, a new scene's texts, the scene text and the command line.
TEST(RendererDialectTest, EveryPlaceReadsTheTableLineOfItsRenderer) {
  ScopedProgramRecords records;
  const RendererTable descriptions;
  const Scene fresh;
  std::set<std::string> names, extensions;
  std::size_t position = 0;
  for (const RendererDialect &dialect : RendererDialects()) {
    SCOPED_TRACE(DescriptionFor(dialect.index).name);
    const RendererIndex index = dialect.index;
    EXPECT_EQ(static_cast<std::size_t>(index), position++);
    EXPECT_EQ(FindDialect(index), &dialect);
    // The description on the same index is this renderer's.
    const RendererDescription &description = DescriptionFor(index);
    EXPECT_EQ(FindDescription(index), &description);
    EXPECT_EQ(description.index, index);

    const RendererInfo &info = descriptions.RendererInfoFor(index);
    EXPECT_EQ(info.Index(), index);
    EXPECT_EQ(info.RendererName(), description.iniName);
    EXPECT_EQ(info.Extension(), description.extension);
    EXPECT_EQ(info.ExecutableName(), description.executable);
    EXPECT_TRUE(extensions.insert(std::string(description.extension)).second);

    ASSERT_FALSE(description.commandNames.empty());
    for (std::string_view name : description.commandNames) {
      EXPECT_TRUE(names.insert(std::string(name)).second) << name;
      for (const std::string &typed : {std::string(name), Upper(name)}) {
        RendererIndex parsed = RendererIndex::Vivid;
        EXPECT_TRUE(ParseRendererName(typed, parsed)) << typed;
        EXPECT_EQ(parsed, index) << typed;
      }
    }
    RendererIndex parsed = RendererIndex::Vivid;
    EXPECT_TRUE(
        ParseRendererName(std::to_string(static_cast<int>(index)), parsed));
    EXPECT_EQ(parsed, index);

    const auto slot = static_cast<std::size_t>(index);
    EXPECT_EQ(fresh.IncludeText[slot], description.includeText());
    EXPECT_EQ(fresh.HazeText[slot], description.hazeText);
    EXPECT_EQ(fresh.BackgroundText[slot], description.backgroundText);

    // The scene text: a wire names the renderer, an object without a text
    // in it leaves the table's comment (Vivid asks no object for a shape,
    // and POV-Ray 3.7 has a text for the polygon).
    Scene scene;
    scene.World().Link(new Line({0, 0, 0}, {1, 0, 0}));
    scene.World().Link(new Polygon3D);
    std::ostringstream text;
    WriteSceneText(text, scene, index);
    EXPECT_NE(text.str().find("not " + std::string(description.iniName) +
                              ", skipped."),
              std::string::npos)
        << text.str();
    EXPECT_EQ(text.str().find(dialect.defaultShapeComment) != std::string::npos,
              index != RendererIndex::Vivid && index != RendererIndex::POV)
        << text.str();

    EXPECT_TRUE(std::ranges::equal(
        CategoryExtensions(TextBlockCategory::Textures, index),
        description.textureFiles));
    scene.Renderer = index;
    EXPECT_EQ(QualityGroupsEnabled(scene), dialect.qualityOptions);

    const RenderCommand command =
        BuildRenderCommand(RenderSettings{}, index, info, "S.x");
    EXPECT_EQ(command.text.find(" -i" + info.ScenesDirectory()) !=
                  std::string::npos,
              dialect.inputOption)
        << command.text;
    EXPECT_EQ(command.text.ends_with(".tga "),
              dialect.addRenderOptions == nullptr)
        << command.text;
  }
  EXPECT_EQ(position, std::size_t{kRendererCount});
  EXPECT_EQ(RendererChoices(), "pov|polyray|vivid|rayce");
  EXPECT_NE(ExportCommandForm().find("[-r pov|polyray|vivid|rayce]"),
            std::string::npos);
}

// Numbers no renderer has: no scene text, the plain command line and no
// quality options, while the descriptions, a scene's texts and the shape
// comment take Polyray's.
TEST(RendererDialectTest, OtherNumbersHaveNoDialectButPolyrayDescriptions) {
  ScopedProgramRecords records;
  const auto other = static_cast<RendererIndex>(kRendererCount);
  EXPECT_EQ(FindDialect(other), nullptr);
  EXPECT_EQ(&DialectFor(other), FindDialect(RendererIndex::Polyray));
  EXPECT_EQ(FindDescription(other), nullptr);
  EXPECT_EQ(&DescriptionFor(other), FindDescription(RendererIndex::Polyray));
  EXPECT_EQ(DescriptionNamed("4"), nullptr);
  EXPECT_EQ(DescriptionNamed("POV-Ray "), nullptr);
  RendererIndex untouched = RendererIndex::Vivid;
  EXPECT_TRUE(ParseRendererName(" POV-Ray ", untouched));
  EXPECT_EQ(untouched, RendererIndex::POV);
  EXPECT_FALSE(ParseRendererName("mega", untouched));
  EXPECT_EQ(untouched, RendererIndex::POV);

  Scene scene;
  std::ostringstream text;
  WriteSceneText(text, scene, other);
  EXPECT_EQ(text.str(), "");
  scene.Renderer = other;
  EXPECT_FALSE(QualityGroupsEnabled(scene));
  EXPECT_EQ(Scene::DefaultHazeText(other),
            Scene::DefaultHazeText(RendererIndex::Polyray));

  const RendererTable descriptions;
  const RendererInfo &info = descriptions.RendererInfoFor(other);
  EXPECT_EQ(info.Index(), RendererIndex::Polyray);
  const std::string command =
      BuildRenderCommand(RenderSettings{}, other, info, "S.pi").text;
  EXPECT_TRUE(command.ends_with("S.tga ")) << command;
  EXPECT_EQ(command.find(" -i"), std::string::npos) << command;
}

} // namespace
} // namespace tav
