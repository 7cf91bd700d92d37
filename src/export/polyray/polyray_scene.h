#pragma once

#include <iosfwd>

namespace tav {

class CommandBuilder;
class Scene;
struct RenderSettings;

// The Polyray scene file: the header with the viewpoint, then the World's
// objects.
void WritePolyrayScene(std::ostream &out, Scene &scene);
// The options after the output name, from the render settings.
void AddPolyrayRenderOptions(CommandBuilder &command,
                             const RenderSettings &settings);

} // namespace tav
