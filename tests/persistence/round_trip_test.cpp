#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/scene.h"
#include "persistence/file_layout.h"
#include "persistence/sample_scene.h"
#include "persistence/scene_file.h"
#include "platform/message_box.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "scene/group.h"
#include "scene/scene_class_table.h"
#include "scene/world.h"

namespace tav {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::LayoutField;

Bytes FileOf(const Scene &scene) {
  std::string refusal;
  std::optional<Bytes> bytes = SceneFileBytes(scene, refusal);
  EXPECT_TRUE(bytes) << refusal;
  return bytes.value_or(Bytes{});
}

std::vector<std::uint8_t> FieldBytes(const Bytes &file, const LayoutField &f) {
  return {file.begin() + static_cast<std::ptrdiff_t>(f.offset),
          file.begin() + static_cast<std::ptrdiff_t>(f.offset + f.size)};
}

bool IsSet(const Bytes &file, const LayoutField &flag) {
  return file[flag.offset] != 0;
}

// The fields of two files that differ, as "object field", apart from the
// cached inverse; the field counts when the layouts do not match.
std::vector<std::string> DifferingFields(const Bytes &x, const Bytes &y) {
  const auto withoutInverse = [](const Bytes &bytes) {
    std::vector<LayoutField> fields = test::ParseLayout(bytes);
    std::erase_if(fields, [](const LayoutField &f) {
      return f.name == "LcsInverse" || f.name == "InverseValid";
    });
    return fields;
  };
  const std::vector<LayoutField> a = withoutInverse(x);
  const std::vector<LayoutField> b = withoutInverse(y);
  std::vector<std::string> differing;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i].name != b[i].name || FieldBytes(x, a[i]) != FieldBytes(y, b[i]))
      differing.push_back(a[i].object + " " + a[i].name);
  }
  if (a.size() != b.size())
    differing.push_back("field counts " + std::to_string(a.size()) + " and " +
                        std::to_string(b.size()));
  return differing;
}

// The objects in tree order with what a reader must keep of each.
void Outline(REAL_OBJECT &object, std::vector<std::string> &lines) {
  std::string line = std::to_string(object.TypeId()) + " " +
                     std::string(object.GetName()) + " level " +
                     std::to_string(object.GetLevel()) +
                     (object.IsHidden() ? " hidden" : "") + " comments " +
                     std::string(object.GetComments());
  if (HAS_TEXTURE *textured = object.AsHasTexture())
    line += " texture " + std::string(textured->GetTexture().Name());
  lines.push_back(line);
  if (GROUP *group = object.AsGroup())
    for (REAL_OBJECT *child : group->Children())
      Outline(*child, lines);
}

std::vector<std::string> Outline(Scene &scene) {
  std::vector<std::string> lines;
  Outline(scene.World(), lines);
  return lines;
}

// Save, load as File Open does, save again: the second file equals the
// first except for what the reader deliberately forgets or what the loaded
// objects recompute, field by field:
// - InverseValid and the LcsInverse behind it: the reader drops the cached
//   inverse; a loaded object holds one again only when building its
//   display needed it.
// - LocalBoxValid and LocalBox: a box the first file held as stale (flag
//   clear, as linking leaves every group's box) is computed when the loaded
//   object builds its SpeedBrep; a valid box is kept as it was.
// - WorldBoxValid: building the SpeedBrep makes the world box stale, so a
//   set flag may come back clear; the box itself stays as stored.
// - The representation type where it is not a stored container (401, 520):
//   such representations are rebuilt from the object's settings, and the
//   polygon, whose vertices the file does not hold, comes back without one.
// Every other byte, containers included, is equal, and a second trip
// changes nothing but the cached inverse (a box now valid in the file no
// longer needs the inverse to be computed).
TEST(SceneFileRoundTrip, EveryClassKeepsEveryStoredField) {
  platform::ScopedMessageBoxRecorder boxes;
  std::unique_ptr<Scene> original = test::MakeSampleScene();
  const Bytes first = FileOf(*original);
  SceneLoadResult loaded = LoadScene(first, "SAMPLE.TAV");
  ASSERT_EQ(loaded.problem, SceneReadProblem::kNone);
  EXPECT_TRUE(loaded.signatureValid);
  const Bytes second = FileOf(*loaded.scene);

  std::vector<LayoutField> a = test::ParseLayout(first);
  std::vector<LayoutField> b = test::ParseLayout(second);
  const auto noInverse = [](const LayoutField &f) {
    return f.name == "LcsInverse";
  };
  std::erase_if(a, noInverse);
  std::erase_if(b, noInverse);
  ASSERT_EQ(a.size(), b.size());

  std::set<std::uint16_t> types;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].name, b[i].name) << a[i].object;
    ASSERT_EQ(a[i].object, b[i].object);
    const std::string where = a[i].object + " " + a[i].name;
    const Bytes x = FieldBytes(first, a[i]);
    const Bytes y = FieldBytes(second, b[i]);
    if (a[i].name == "TypeId")
      types.insert(static_cast<std::uint16_t>(x[0] | x[1] << 8));
    if (a[i].name == "InverseValid")
      continue;
    if (a[i].name == "LocalBoxValid") {
      // A valid box stays valid, and then the box itself is equal.
      if (IsSet(first, a[i])) {
        EXPECT_TRUE(IsSet(second, b[i])) << where;
        EXPECT_EQ(FieldBytes(first, a[i + 1]), FieldBytes(second, b[i + 1]))
            << where;
      }
      ++i; // the box was compared above or may differ
      continue;
    }
    if (a[i].name == "WorldBoxValid") {
      if (!IsSet(first, a[i])) {
        EXPECT_FALSE(IsSet(second, b[i])) << where;
      }
      continue;
    }
    if (a[i].name == "RepresentationType") {
      const bool stored = (x == Bytes{0x91, 0x01} || x == Bytes{0x08, 0x02});
      if (!stored && y != Bytes{0x91, 0x01} && y != Bytes{0x08, 0x02})
        continue;
    }
    EXPECT_EQ(x, y) << where;
  }

  // One object of every class the reader makes.
  std::set<std::uint16_t> readable;
  for (const SceneClass &type : SceneClasses())
    if (type.read != nullptr)
      readable.insert(type.type);
  EXPECT_EQ(types, readable);

  EXPECT_EQ(Outline(*loaded.scene), Outline(*original));
  EXPECT_EQ(loaded.scene->Renderer, RendererIndex::Vivid);
  EXPECT_EQ(loaded.scene->RenderSettings, original->RenderSettings);
  EXPECT_EQ(loaded.scene->IncludeText, original->IncludeText);

  // The stored containers came back whole.
  const GROUP *unionGroup = loaded.scene->World().Child(1)->AsGroup();
  ASSERT_NE(unionGroup, nullptr);
  B_REP *edges = unionGroup->Child(0)->GetRepresentation();
  ASSERT_NE(edges, nullptr);
  ASSERT_NE(edges->AsEdgeContainer(), nullptr);
  EXPECT_EQ(edges->AsEdgeContainer()->EdgeCount(), 3u);

  const Bytes third = FileOf(*LoadScene(second, "SAMPLE.TAV").scene);
  EXPECT_EQ(DifferingFields(second, third), std::vector<std::string>{});
  EXPECT_TRUE(boxes.Records().empty());
}

} // namespace
} // namespace tav
