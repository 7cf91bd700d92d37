#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/scene_file_io.h"
#include "document/scene.h"
#include "scene/composite.h"
#include "scene/world.h"

namespace tav::test {

// Writes the names of the world's children, one a line, and reads them back
// as composites: enough of a scene file for the File commands to tell which
// scene is in memory.
class NamesSceneFile : public SceneFileIo {
public:
  Loaded Load(std::istream &in, std::string_view) override {
    Loaded loaded;
    loaded.scene = std::make_unique<Scene>();
    for (std::string name; std::getline(in, name);) {
      auto *group = new Composite;
      group->SetName(name);
      loaded.scene->World().AdoptChild(group);
    }
    return loaded;
  }
  bool Save(const Scene &scene, std::ostream &out, std::string &) override {
    for (REAL_OBJECT *child : scene.World().Children())
      out << child->GetName() << '\n';
    return true;
  }
  std::unique_ptr<REAL_OBJECT> ImportMesh(std::istream &, std::string_view,
                                          std::string &) override {
    return nullptr;
  }
  bool Export(Scene &, std::string &) override { return false; }
  void WriteRenderBatch(const Scene &, const std::string &) override {}
};

} // namespace tav::test
