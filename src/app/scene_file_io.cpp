#include "app/scene_file_io.h"

#include <functional>
#include <sstream>

#include "app/scene.h"
#include "app/scene_file_io_impl.h"
#include "scene/real_object.h"

namespace tav {
namespace {

std::unique_ptr<SceneFileIo> &Installed() {
  static std::unique_ptr<SceneFileIo> io = MakeSceneFileIo();
  return io;
}

} // namespace

SceneFileIo &TheSceneFileIo() { return *Installed(); }

std::unique_ptr<SceneFileIo> SetSceneFileIo(std::unique_ptr<SceneFileIo> io) {
  if (!io)
    io = MakeSceneFileIo();
  std::swap(Installed(), io);
  return io;
}

std::optional<SceneChangeTracker::Fingerprint>
SceneChangeTracker::FingerprintOf(const Scene &scene) {
  std::ostringstream out(std::ios::binary);
  std::string error;
  if (!TheSceneFileIo().Save(scene, out, error))
    return std::nullopt;
  const std::string bytes = std::move(out).str();
  return Fingerprint{bytes.size(), std::hash<std::string>{}(bytes)};
}

void SceneChangeTracker::MarkUnchanged(const Scene &scene) {
  saved_ = FingerprintOf(scene);
}

bool SceneChangeTracker::Changed(const Scene &scene) const {
  // A scene whose unchanged state is unknown, or that can no longer be
  // written, is treated as changed: asking once too often loses nothing.
  const std::optional<Fingerprint> now = FingerprintOf(scene);
  return !saved_ || !now || *now != *saved_;
}

} // namespace tav
