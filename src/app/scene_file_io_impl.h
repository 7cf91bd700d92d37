#pragma once

#include <memory>

#include "app/scene_file_io.h"

namespace tav {

// The File commands' access to the scene file, triangle files and the
// renderer export, as the program installs it at start-up.
std::unique_ptr<SceneFileIo> MakeSceneFileIo();

} // namespace tav
