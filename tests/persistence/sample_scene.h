#pragma once

#include <memory>

namespace tav {

class Scene;

namespace test {

// A scene holding one object of every class the scene file reader makes,
// with the features whose storage a round trip must keep: composites nested
// three deep, comments (empty, long, with line breaks and 8-bit characters),
// textures, hidden objects, objects that hold their inverse Lcs and objects
// that do not, both stored container kinds (an evaluated wireframe piece
// holds an EdgeContainer, an evaluated surface piece and the polyhedral
// surface hold PolyhedralContainers), the settings of the scene changed
// from their defaults.
std::unique_ptr<Scene> MakeSampleScene();

} // namespace test
} // namespace tav
