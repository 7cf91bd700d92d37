#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/program_records.h"
#include "document/scene.h"
#include "export/pov/pov_scene.h"
#include "export/pov_support.h"
#include "scene/composite.h"
#include "scene/polyhedral.h"
#include "scene/sphere.h"
#include "scene/world.h"

namespace tav {
namespace {

constexpr const char *kTent = "6 0 6  8 0 6  7 1.5 7\n"
                              "8 0 6  8 0 8  7 1.5 7\n"
                              "8 0 8  6 0 8  7 1.5 7\n";

Polyhedral *MeshOf(const char *triangles, std::string_view name) {
  std::istringstream lines(triangles);
  return new Polyhedral(lines, "mesh.tri", name);
}

std::size_t CountOf(const std::string &text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// Two meshes of the tent's triangles, one at the top and one in a
// composite beside a sphere, and a mesh of other triangles; every mesh is
// called after an identifier it could be mistaken for.
void AddMeshes(World &world) {
  world.Link(MeshOf(kTent, "TAV_Mesh_2"));
  auto *group = new Composite;
  group->SetName("Pair");
  auto *sphere = new Sphere;
  sphere->SetName("Ball");
  group->Link(MeshOf(kTent, "Tent"));
  group->Link(sphere);
  world.Link(group);
  world.Link(MeshOf("0 0 0  1 0 0  0 1 0\n"
                    "1 0 0  1 1 0  0 1 0\n",
                    "TAV_Mesh_1"));
}

std::string Pov37Text(Scene &scene) {
  std::ostringstream out;
  WritePOVScene(out, scene, PovLanguage{"3.7"});
  return out.str();
}

TEST(PovMeshDeclarationTest, EqualMeshesShareOneDeclarationBeforeAnyObject) {
  ScopedProgramRecords records;
  Scene scene;
  AddMeshes(scene.World());
  // A hidden mesh is not written, so not declared either.
  Polyhedral *hidden = MeshOf("0 0 5  1 0 5  0 1 5\n", "Hidden");
  hidden->SetHidden(true);
  scene.World().Link(hidden);
  const std::string text = Pov37Text(scene);

  EXPECT_EQ(CountOf(text, "#declare "), 2u) << text;
  const std::size_t first = text.find("\n#declare TAV_Mesh_1 =\nmesh2\n{\n");
  const std::size_t second = text.find("\n#declare TAV_Mesh_2 =\nmesh2\n{\n");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  // Both at the top level, before the first object's block.
  const std::size_t objects = text.find("\n// Object type:");
  EXPECT_LT(first, second);
  EXPECT_LT(second, objects);
  EXPECT_GT(text.find("\nobject\n{"), objects);
  // The tent's meshes use the first name, the other mesh the second: the
  // names follow the order of use, never the objects' names.
  EXPECT_EQ(CountOf(text, "{\n   TAV_Mesh_1\n   texture {"), 2u) << text;
  EXPECT_EQ(CountOf(text, "{\n   TAV_Mesh_2\n   texture {"), 1u) << text;
  EXPECT_EQ(CountOf(text, "Tent\n"), 1u); // the name comment only
  EXPECT_TRUE(text.find("face_indices\n   {\n      3,\n      < 0, 1, 2 >,\n") >
              first);

  // The classic language keeps its triangle lists.
  std::ostringstream classic;
  WritePOVScene(classic, scene, PovLanguage{"2"});
  EXPECT_EQ(CountOf(classic.str(), "#declare"), 0u);
  EXPECT_EQ(CountOf(classic.str(), "triangle {"), 8u);
}

} // namespace
} // namespace tav
