#include "app/scene_file_io.h"

#include <functional>
#include <string_view>
#include <vector>

#include "app/scene_file_io_impl.h"
#include "document/scene.h"
#include "persistence/scene_file.h"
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
  // The bytes of the scene's state leave out what looking at the scene
  // computes; a scene that has no state (it holds a line) falls back on its
  // file.
  std::string refusal;
  std::optional<std::vector<std::uint8_t>> bytes =
      SceneStateBytes(scene, refusal);
  if (!bytes)
    bytes = SceneFileBytes(scene, refusal);
  if (!bytes)
    return std::nullopt;
  const std::string_view view(reinterpret_cast<const char *>(bytes->data()),
                              bytes->size());
  return Fingerprint{bytes->size(), std::hash<std::string_view>{}(view)};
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
