#include <gtest/gtest.h>

#include <limits>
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
#include "export/scene_export.h"
#include "scene/camera.h"
#include "scene/polyhedral.h"
#include "scene/sphere.h"
#include "scene/world.h"

namespace tav {
namespace {

// No renderer reads "nan" or "inf".
bool HoldsNonFiniteText(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text.find("nan") != std::string::npos ||
         text.find("inf") != std::string::npos;
}

// Finite values in the scene whose export overflows or divides by zero: a
// sphere scaled beyond the float range, a mesh moved there, a camera
// without an up axis (its aspect is |X| / |Y|).
TEST(ExportNotesTest, NumbersThatAreNotFiniteAreWrittenAsZeroAndNamed) {
  ScopedProgramRecords records;
  Scene scene;
  auto *big = new Sphere;
  big->SetName("Big");
  big->Transform(Matrix4(1e300, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
  scene.World().Link(big);
  std::istringstream triangle("0 0 0 1 0 0 0 1 0\n");
  auto *mesh = new Polyhedral(triangle, "m.raw", "Mesh");
  mesh->Transform(Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1e300, 0, 0, 1));
  scene.World().Link(mesh);
  auto *camera = new Camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  camera->SetName("Eye");
  camera->Transform(Matrix4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
  scene.World().Link(camera);
  scene.Cameras.Add(camera);

  // Typed as "inf" in the Advanced dialog, which takes any value above 0.
  scene.RenderSettings.ShadowTolerance = std::numeric_limits<float>::infinity();

  const std::string number = ": a number that is not finite is written as 0";
  const std::vector<std::string> objects = {"Eye (Camera)" + number,
                                            "Big (Sphere)" + number,
                                            "Mesh (Polyhedral)" + number};
  std::vector<std::string> rayce = objects;
  rayce.insert(rayce.begin() + 1, "Render settings" + number);
  const std::vector<std::string> expected[] = {objects, objects, {}, rayce};
  for (const RendererDialect &dialect : RendererDialects()) {
    SCOPED_TRACE(DescriptionFor(dialect.index).name);
    std::ostringstream out;
    const ExportNotes notes = WriteSceneText(out, scene, dialect.index);
    EXPECT_FALSE(HoldsNonFiniteText(out.str())) << out.str();
    EXPECT_EQ(notes.Lines(), expected[static_cast<std::size_t>(dialect.index)]);
  }
  // The Rayce tolerance is written as 0 in its place.
  std::ostringstream out;
  WriteSceneText(out, scene, RendererIndex::Rayce);
  EXPECT_NE(out.str().find("\n   tolerance 0\n"), std::string::npos);
}

TEST(ExportNotesTest, EachNoteOnceAndOnlyWhileCollected) {
  ScopedProgramRecords records;
  Sphere sphere;
  sphere.SetName("Two\nlines");
  sphere.Transform(
      Matrix4(1e300, 0, 0, 0, 0, 1e300, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
  std::ostringstream out;
  {
    ScopedExportNotes outer(out);
    {
      ScopedExportNotes inner(out);
      WriteObjectText(out, sphere, {}, RendererIndex::POV);
      WriteObjectText(out, sphere, {}, RendererIndex::POV);
      EXPECT_EQ(inner.Take().Lines(),
                std::vector<std::string>{
                    "Two lines (Sphere): a number that is not finite is "
                    "written as 0"});
    }
    // The inner collector kept its notes to itself.
    EXPECT_TRUE(outer.Take().Empty());
  }
  // Without a collector the writers only write.
  WriteObjectText(out, sphere, {}, RendererIndex::POV);
  EXPECT_FALSE(HoldsNonFiniteText(out.str()));
}

} // namespace
} // namespace tav
