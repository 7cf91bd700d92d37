#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tav {

class CommandBuilder;
class RendererInfo;
class Scene;
struct PovLanguage;
struct RenderSettings;

// The POV-Ray scene file: the header in the language, then the World's
// objects in the same language.
void WritePOVScene(std::ostream &out, Scene &scene,
                   const PovLanguage &language);
// The same in the POV-Ray language of TAV.INI.
void WritePOVSceneText(std::ostream &out, Scene &scene);

// The POV-Ray options after the output name: image size, anti-aliasing,
// and the option file.
std::vector<std::string> PovRenderOptions(const RenderSettings &settings);
void AddPovRenderOptions(CommandBuilder &command,
                         const RenderSettings &settings);

// What POV-Ray needs beside the scene file in the renderer's directories:
// TAV's include file, the option file in the scenes directory and the
// images directory. False when any of them could not be made.
bool PreparePovDirectories(const RendererInfo &pov);

} // namespace tav
