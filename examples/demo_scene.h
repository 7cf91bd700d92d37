#pragma once

#include <memory>

namespace tav {

class Scene;

// The bundled demo scene: every solid primitive (sphere, cylinder, cone,
// torus, disc, box, paraboloid, polynomial) on a chequered floor, a CSG
// difference, a camera and two lights, textured from TAV's POV-Ray include
// file. Its POV-Ray include text names that file without a directory, so
// the scene renders on any machine where TAV installed it.
std::unique_ptr<Scene> MakeDemoScene();

} // namespace tav
