#include "app/scene_file_io_impl.h"

#include <istream>

#include "document/program_records.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "persistence/scene_file.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "scene/mesh_import.h"

namespace tav {
namespace {

class TavSceneFileIo : public SceneFileIo {
public:
  Loaded Load(std::istream &in, std::string_view fileName) override {
    SceneLoadResult result = LoadScene(in, fileName);
    Loaded loaded;
    loaded.notSceneFile = !result.signatureValid;
    // A damaged file still gives the objects before the damage; the reader
    // has told the user.
    if (result.signatureValid)
      loaded.scene = std::move(result.scene);
    return loaded;
  }

  bool Save(const Scene &scene, std::ostream &out,
            std::string &error) override {
    return SaveScene(scene, out, error);
  }

  std::unique_ptr<REAL_OBJECT> ImportMesh(std::istream &in,
                                          std::string_view fileTitle,
                                          std::string &error) override {
    // A triangle file's object reports a bad line itself and keeps what
    // was read; another kind is refused whole, with the reason.
    ImportedMesh imported = ImportMeshFile(in, fileTitle);
    error = std::move(imported.error);
    return std::move(imported.object);
  }

  bool Export(Scene &scene, std::string &title) override {
    return ExportScene(scene, TheWorkSpace()->Renderers(), title);
  }
  void WriteRenderBatch(const Scene &scene, const std::string &title) override {
    const RendererInfo &info =
        TheWorkSpace()->Renderers().RendererInfoFor(scene.Renderer);
    const RenderCommand command =
        BuildRenderCommand(scene.RenderSettings, scene.Renderer, info, title);
    // A batch file that cannot be written goes unsaid; one refused for the
    // file's name is told, as the user can choose another name.
    if (!command.batchProblem.empty())
      platform::MessageBox(
          platform::MainWindow(), BatchRefusalMessage(command, info),
          platform::kAppTitle, platform::MbOk | platform::MbIconExclamation);
    else
      WriteTraceBat(command, info);
  }
};

} // namespace

std::unique_ptr<SceneFileIo> MakeSceneFileIo() {
  return std::make_unique<TavSceneFileIo>();
}

} // namespace tav
