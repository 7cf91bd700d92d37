#pragma once

#include <iosfwd>

namespace tav {

class Scene;

// What a scene holds, for the command line: the settings (file name,
// renderer, image size, the include, haze and background texts, the render
// settings) and then one line per object in tree order, indented by its
// depth, with class name, name, texture, hidden flag and location.
void WriteSceneInfoText(std::ostream &out, Scene &scene);

// The same as one JSON document, every field under its name in the scene
// file's records; signatureValid tells whether the file was a scene file at
// all.
void WriteSceneInfoJson(std::ostream &out, Scene &scene, bool signatureValid);

} // namespace tav
