#include "views/export_metafile.h"

#include "platform/message_box.h"
#include "platform/wmf_device_context.h"
#include "scene/object_selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"

namespace tav {

DrawingScope AskMetafileScope(platform::WindowHandle owner,
                              const ObjectSelection *selection) {
  if (!selection || selection->ChildCount() == 0)
    return DrawingScope::WholeScene;
  switch (platform::MessageBox(owner, "Export only selected objects ?",
                               "To Windows MetaFile",
                               platform::MbYesNoCancel)) {
  case platform::IdYes:
    return DrawingScope::Selection;
  case platform::IdNo:
    return DrawingScope::WholeScene;
  default:
    return DrawingScope::Cancelled;
  }
}

std::string ProposedMetafileName(std::string_view sceneFileName) {
  const std::size_t dot = sceneFileName.rfind('.');
  if (sceneFileName.size() > 13 ||
      (dot == std::string_view::npos && sceneFileName.size() >= 9))
    return "error.wmf";
  if (dot == std::string_view::npos)
    return std::string(sceneFileName) + ".wmf";
  return std::string(sceneFileName.substr(0, dot)) + ".wmf";
}

platform::SafeWriteResult ExportMetafile(Viewport &view, BASE3D &root,
                                         const std::filesystem::path &fileName,
                                         bool drawGrid) {
  platform::WmfDeviceContext metafile(view.ClientRect().Width(),
                                      view.ClientRect().Height());
  platform::DeviceContext *previous = view.hdc;
  view.hdc = &metafile;
  DrawScene(view, root, DrawMode::Draw, 1, kExportDetail, drawGrid);
  view.hdc = previous;
  return metafile.Save(fileName);
}

} // namespace tav
