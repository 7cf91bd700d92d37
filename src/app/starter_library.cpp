#include "app/starter_library.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "document/scene.h"
#include "persistence/scene_file.h"
#include "platform/safe_write.h"
#include "scene/box.h"
#include "scene/composite.h"
#include "scene/cone.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/omni_light.h"
#include "scene/placed.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/torus.h"
#include "scene/world.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// A 60 x 40 table top, 30 high, on four legs.
REAL_OBJECT *MakeTable() {
  auto *table = new Composite;
  table->SetName("Table");
  table->SetTexture("light_wood");
  table->Link(Placed(new Box, "Top", "", {60, 3, 40}, {-30, 27, -20}));
  for (const auto &[x, z] : {std::pair{-26.0f, -16.0f},
                             {26.0f, -16.0f},
                             {-26.0f, 16.0f},
                             {26.0f, 16.0f}})
    table->Link(Placed(new Cylinder, "Leg", "", {2, 27, 2}, {x, 0, z}));
  return table;
}

// A foot, a stem and an open shade with the light inside it.
REAL_OBJECT *MakeLamp() {
  auto *lamp = new Composite;
  lamp->SetName("Lamp");
  lamp->SetTexture("polished_brass");
  lamp->Link(Placed(new Cylinder, "Foot", "", {8, 2, 8}, {0, 0, 0}));
  lamp->Link(
      Placed(new Disc(0.0f, 1.0f), "Foot top", "", {8, 1, 8}, {0, 2, 0}));
  lamp->Link(Placed(new Cylinder, "Stem", "", {0.8f, 28, 0.8f}, {0, 2, 0}));
  lamp->Link(Placed(new Cone(1.0f, 0.5f), "Shade", "matte_white", {10, 10, 10},
                    {0, 28, 0}));
  auto *bulb = new OmniLight;
  bulb->SetName("Lamp light");
  bulb->Colour = {255, 236, 200};
  bulb->Translate({0, 31, 0});
  lamp->Link(bulb);
  return lamp;
}

// The union of a foot, a body, a collar and a head, 28 high.
REAL_OBJECT *MakePawn() {
  DynArray<REAL_OBJECT *> parts;
  parts.Add(Placed(new Cylinder, "Foot", "", {9, 2, 9}, {0, 0, 0}));
  parts.Add(Placed(new Disc(0.0f, 1.0f), "Foot top", "", {9, 1, 9}, {0, 2, 0}));
  parts.Add(Placed(new Cone(1.0f, 0.35f), "Body", "", {7, 17, 7}, {0, 2, 0}));
  parts.Add(Placed(new Torus(0.75f, 0.25f), "Collar", "", {4.4f, 4.4f, 4.4f},
                   {0, 19, 0}));
  parts.Add(Placed(new Sphere, "Head", "", {5, 5, 5}, {0, 23, 0}));
  auto *pawn = new SolidUnion(parts);
  pawn->SetName("Pawn");
  pawn->SetTexture("shiny_white");
  return pawn;
}

bool HoldsLibrary(const fs::path &directory) {
  std::error_code error;
  for (const fs::directory_entry &entry :
       fs::directory_iterator(directory, error)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".tav")
      return true;
  }
  return false;
}

} // namespace

std::unique_ptr<Scene> MakeStarterLibrary() {
  auto scene = std::make_unique<Scene>();
  scene->FileName = kStarterLibraryFileName;
  // Fixed texts, so that the file is the same wherever it is made.
  scene->Renderer = RendererIndex::POV;
  scene->IncludeText[0] = "#include \"colors.inc\"\r\n"
                          "#include \"textures.inc\"\r\n"
                          "#include \"tav.inc\"";
  for (std::size_t i = 1; i < scene->IncludeText.size(); ++i)
    scene->IncludeText[i] =
        Scene::DefaultIncludeText(static_cast<RendererIndex>(i));
  World &world = scene->World();
  world.SetComments("TAV's starter library: objects to place with the "
                    "library list of the group page.");
  world.Link(MakeTable());
  world.Link(MakeLamp());
  world.Link(MakePawn());
  return scene;
}

bool InstallStarterLibrary(const fs::path &directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (HoldsLibrary(directory))
    return true;
  std::string refusal;
  const std::optional<std::vector<std::uint8_t>> bytes =
      SceneFileBytes(*MakeStarterLibrary(), refusal);
  return bytes && static_cast<bool>(platform::SafeWrite(
                      directory / kStarterLibraryFileName, *bytes));
}

} // namespace tav
