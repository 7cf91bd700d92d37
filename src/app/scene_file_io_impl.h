#pragma once

#include <memory>

#include "app/scene_file_io.h"

namespace tav {

// The File commands' access to the scene file, triangle files and the
// renderer export: the program's own, installed until a test installs
// another.
std::unique_ptr<SceneFileIo> MakeSceneFileIo();

} // namespace tav
