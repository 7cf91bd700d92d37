#pragma once

#include <iosfwd>

namespace tav {

class CommandBuilder;
class Scene;
struct RenderSettings;

// The Rayce scene file: the header with camera and options, then the
// World's objects.
void WriteRayceScene(std::ostream &out, Scene &scene);
// The options after the output name, from the render settings.
void AddRayceRenderOptions(CommandBuilder &command,
                           const RenderSettings &settings);

} // namespace tav
