#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

#include "document/renderer_index.h"
#include "geometry/vector3.h"

namespace tav {

class Camera;
class Scene;

// The pieces the scene file headers of several dialects share.

// The program title the first comment line names.
std::string_view ProgramTitle();

// The camera that export uses, or null when ExportCamera names none.
Camera *ExportedCamera(const Scene &scene);

// A camera's location and axes with their lengths.
struct CameraFrame {
  Vector3 location, x, y, z;
  double xLength, yLength, zLength;
};
CameraFrame FrameOf(const Camera &camera);

// The World's comment block.
void WriteWorldComments(std::ostream &out, Scene &scene);

// The renderer's text of one of the scene's per-renderer texts (include,
// haze, background).
const std::string &TextFor(const std::array<std::string, kRendererCount> &texts,
                           RendererIndex renderer);

} // namespace tav
