#include "export/scene_header.h"

#include "document/scene.h"
#include "export/object_export.h"
#include "platform/window.h"
#include "scene/camera.h"
#include "scene/world.h"

namespace tav {

std::string_view ProgramTitle() { return platform::kAppTitle; }

Camera *ExportedCamera(const Scene &scene) {
  return scene.ExportCamera < scene.Cameras.Count()
             ? scene.Cameras.Get(scene.ExportCamera)
             : nullptr;
}

CameraFrame FrameOf(const Camera &camera) {
  CameraFrame frame;
  camera.GetFrame(frame.location, frame.x, frame.y, frame.z);
  frame.xLength = Length(frame.x);
  frame.yLength = Length(frame.y);
  frame.zLength = Length(frame.z);
  return frame;
}

void WriteWorldComments(std::ostream &out, Scene &scene) {
  WriteComments(out, scene.World());
}

const std::string &TextFor(const std::array<std::string, kRendererCount> &texts,
                           RendererIndex renderer) {
  return texts[static_cast<std::size_t>(renderer)];
}

} // namespace tav
