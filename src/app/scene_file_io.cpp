#include "app/scene_file_io.h"

#include <functional>
#include <sstream>

#include "app/scene.h"
#include "scene/real_object.h"

namespace tav {
namespace {

class UnavailableSceneFileIo : public SceneFileIo {
public:
  bool CanLoad() const override { return false; }
  std::unique_ptr<Scene> Load(std::istream &, std::string_view,
                              std::string &error) override {
    error = kLoadNotAvailable;
    return nullptr;
  }
  bool CanSave() const override { return false; }
  bool Save(const Scene &, std::ostream &, std::string &error) override {
    error = kSaveNotAvailable;
    return false;
  }
  bool CanImportMesh() const override { return false; }
  std::unique_ptr<REAL_OBJECT> ImportMesh(std::istream &, std::string_view,
                                          std::string &error) override {
    error = kImportNotAvailable;
    return nullptr;
  }
  bool CanExport() const override { return false; }
  bool Export(Scene &, std::string &) override { return false; }
  void WriteRenderBatch(const Scene &, const std::string &) override {}
};

std::unique_ptr<SceneFileIo> &Installed() {
  static std::unique_ptr<SceneFileIo> io =
      std::make_unique<UnavailableSceneFileIo>();
  return io;
}

} // namespace

SceneFileIo &TheSceneFileIo() { return *Installed(); }

std::unique_ptr<SceneFileIo> SetSceneFileIo(std::unique_ptr<SceneFileIo> io) {
  if (!io)
    io = std::make_unique<UnavailableSceneFileIo>();
  std::swap(Installed(), io);
  return io;
}

std::optional<SceneChangeTracker::Fingerprint>
SceneChangeTracker::FingerprintOf(const Scene &scene) {
  SceneFileIo &io = TheSceneFileIo();
  if (!io.CanSave())
    return std::nullopt;
  std::ostringstream out(std::ios::binary);
  std::string error;
  if (!io.Save(scene, out, error))
    return std::nullopt;
  const std::string bytes = std::move(out).str();
  return Fingerprint{bytes.size(), std::hash<std::string>{}(bytes)};
}

void SceneChangeTracker::MarkUnchanged(const Scene &scene) {
  saved_ = FingerprintOf(scene);
}

bool SceneChangeTracker::Changed(const Scene &scene) const {
  if (!TheSceneFileIo().CanSave())
    return false;
  // A scene whose unchanged state is unknown, or that can no longer be
  // written, is treated as changed: asking once too often loses nothing.
  const std::optional<Fingerprint> now = FingerprintOf(scene);
  return !saved_ || !now || *now != *saved_;
}

} // namespace tav
