#include "demo_scene.h"

#include <numbers>

#include "document/scene.h"
#include "geometry/dyn_array.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/cone.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/placed.h"
#include "scene/polynomial.h"
#include "scene/solid_difference.h"
#include "scene/sphere.h"
#include "scene/torus.h"
#include "scene/world.h"

namespace tav {
namespace {

constexpr float kQuarterTurn = static_cast<float>(std::numbers::pi / 2);

} // namespace

std::unique_ptr<Scene> MakeDemoScene() {
  auto scene = std::make_unique<Scene>();
  scene->FileName = "DEMO.TAV";
  scene->Renderer = RendererIndex::POV;
  scene->IncludeText[0] = "#include \"colors.inc\"\r\n"
                          "#include \"textures.inc\"\r\n"
                          "#include \"tav.inc\"";
  scene->RenderSettings.AntiAlias = 1;
  scene->RenderSettings.AntiAliasSamples = 9;
  World &world = scene->World();
  world.SetComments("The demo scene of TAV: every solid primitive, a CSG "
                    "difference,\na camera and two lights.");

  world.Link(Placed(new Disc(0.0f, 1.0f), "Floor", "checker_floor", {40, 1, 40},
                    {0, 0, 0}));
  world.Link(Placed(new Sphere, "Ball", "shiny_red", {2, 2, 2}, {0, 2, 0}));
  world.Link(
      Placed(new Cylinder, "Column", "polished_brass", {1, 4, 1}, {-7, 0, 4}));
  world.Link(Placed(new Cone(1.5f, 0.0f), "Spire", "shiny_blue", {1, 3.5f, 1},
                    {6.5f, 0, 4}));
  Torus *ring = Placed(new Torus(1.5f, 0.4f), "Ring", "shiny_yellow", {1, 1, 1},
                       {0, 0, 0});
  ring->Rotate({kQuarterTurn, 0, 0});
  ring->Translate({-4, 1.9f, -3});
  world.Link(ring);
  world.Link(Placed(new Box, "Crate", "light_wood", {2, 2, 2}, {2.5f, 0, -4}));
  Paraboloid *bowl = Placed(new Paraboloid, "Bowl", "shiny_green",
                            {1.5f, 1.5f, 1.5f}, {0, 0, 0});
  world.Link(bowl);
  bowl->Translate({-8, 0, -3});
  world.Link(Placed(new Polynomial("tav_unit_ball"), "Quadric ball",
                    "shiny_white", {2.5f, 2.5f, 2.5f}, {6, 0, -4}));

  // A block with a ball-shaped hollow: the difference of two primitives.
  DynArray<REAL_OBJECT *> parts;
  parts.Add(Placed(new Box, "Block", "", {3, 3, 3}, {1.5f, 0, 4}));
  parts.Add(Placed(new Sphere, "Hollow", "", {1.9f, 1.9f, 1.9f}, {3, 3, 5.5f}));
  auto *block = new SolidDifference(parts);
  block->SetName("Carved block");
  block->SetTexture("chrome_metal");
  world.Link(block);

  auto *camera = new Camera({0, 8, -20}, {0, 1.5f, 0}, 2.6f, 0.0f);
  camera->SetName("Main camera");
  world.Link(camera);
  scene->Cameras.Add(camera);

  auto *key = new OmniLight;
  key->SetName("Key light");
  key->Translate({-15, 25, -20});
  world.Link(key);
  auto *fill = new OmniLight;
  fill->SetName("Fill light");
  fill->Colour = {110, 120, 150};
  fill->Translate({20, 12, -10});
  world.Link(fill);
  scene->Lights.Add(key);
  scene->Lights.Add(fill);

  // Built in small units for readability, shown ten times larger so that
  // the views' start-up zoom of one pixel per unit shows it well.
  for (REAL_OBJECT *object : world.Children())
    object->Scale({10, 10, 10});
  return scene;
}

} // namespace tav
