// The window-menu commands of the viewport windows.

#include <string>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "document/work_space.h"
#include "platform/cursor.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/printer_device_context.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_printer_device_context.h"
#include "scene/camera.h"
#include "scene/light.h"
#include "scene/object_cast.h"
#include "scene/object_selection.h"
#include "scene/spot_light.h"
#include "scene/world.h"
#include "views/draw_scene.h"
#include "views/export_metafile.h"
#include "views/print_view.h"
#include "views/special_lists.h"
#include "views/ui/print_output.h"
#include "views/ui/selection_hotspots.h"
#include "views/ui/viewport_window.h"
#include "views/ui/viewport_window_menu.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

namespace {

// Printer pages are drawn with this pen width.
constexpr int kPrinterPenWidth = 4;

// The spot lights of the scene's light list, in list order.
std::vector<LIGHT *> SpotLights(const Scene &scene) {
  std::vector<LIGHT *> spots;
  for (LIGHT *light : scene.Lights)
    if (IsObjectOf<SpotLight>(*light))
      spots.push_back(light);
  return spots;
}

// The question before a bitmap export, as the metafile asks it.
DrawingScope AskBitmapScope(platform::WindowHandle owner,
                            const ObjectSelection *selection) {
  if (!selection || selection->ChildCount() == 0)
    return DrawingScope::WholeScene;
  switch (platform::MessageBox(owner, "Export only selected objects ?",
                               "To Bitmap", platform::MbYesNoCancel)) {
  case platform::IdYes:
    return DrawingScope::Selection;
  case platform::IdNo:
    return DrawingScope::WholeScene;
  default:
    return DrawingScope::Cancelled;
  }
}

// The proposed name with the extension of the format.
std::string ProposedExportName(std::string_view sceneFileName,
                               ViewExportFormat format) {
  std::string name = ProposedMetafileName(sceneFileName);
  const std::size_t dot = name.rfind('.');
  const std::string extension = format == ViewExportFormat::Png   ? "png"
                                : format == ViewExportFormat::Svg ? "svg"
                                                                  : "wmf";
  return name.substr(0, dot + 1) + extension;
}

// The file dialogs start in a directory given without its trailing slash.
std::string WithoutTrailingSlash(std::string directory) {
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  return directory;
}

std::optional<ViewKind> KindOfCommand(int command) {
  switch (command) {
  case kCmdTopView:
    return ViewKind::Top;
  case kCmdBottomView:
    return ViewKind::Bottom;
  case kCmdRightView:
    return ViewKind::Right;
  case kCmdLeftView:
    return ViewKind::Left;
  case kCmdFrontView:
    return ViewKind::Front;
  case kCmdBackView:
    return ViewKind::Back;
  case kCmdUserView:
    return ViewKind::User;
  default:
    return std::nullopt;
  }
}

} // namespace

void ViewportWindow::SystemCommand(int command) {
  switch (command) {
  case kCmdHiddenSurface:
    PaintHiddenSurfaceNow();
    return;
  case kCmdShadedPreview:
    return;
  case kCmdPrintView:
    Print();
    return;
  case kCmdToMetafile:
    Export(ViewExportFormat::Metafile);
    return;
  case kCmdToBitmap:
    Export(ViewExportFormat::Png);
    return;
  default:
    break;
  }
  if (KindOfCommand(command)) {
    SwitchView(command);
    return;
  }
  // A camera command counts only within the range of the last refill and
  // the current list; spotlights have no view.
  const Scene *scene = TheScene();
  if (scene && command >= kCmdFirstCamera && command < cameraRangeEnd_ &&
      static_cast<std::size_t>(command - kCmdFirstCamera) <
          scene->Cameras.Count())
    SwitchView(command);
}

void ViewportWindow::SwitchView(int command) {
  Scene *scene = TheScene();
  State &state = TheState();
  std::unique_ptr<Viewport> created;
  if (const std::optional<ViewKind> kind = KindOfCommand(command)) {
    created = CreateView(*kind);
    if (*kind == ViewKind::User)
      created->SetPlaneAxis(state.WorkingPlaneAxis);
  } else if (scene && command >= kCmdFirstCamera &&
             static_cast<std::size_t>(command - kCmdFirstCamera) <
                 scene->Cameras.Count()) {
    Camera *camera =
        scene->Cameras.Get(static_cast<std::size_t>(command - kCmdFirstCamera));
    created = CreateView(ViewKind::Camera, camera);
  }
  if (!created)
    return;

  if (Viewport *old = View(); old && state.Selection())
    TheSelectionHotspots().RemoveFromView(*old);
  // The old view goes; a camera view does not own its camera.
  Viewports().Replace(slot_, std::move(created));
  BindView();
  Viewport *view = View();
  view->SetClientRect({0, 0, width(), height()});
  if (state.Selection())
    TheSelectionHotspots().CreateInView(*view);
  if (World *root = SceneRoot())
    root->Draw(*view, kStaticDetail);
  Invalidate();
}

void ViewportWindow::UpdatePopupStates() {
  const Scene *scene = TheScene();
  menu_->EnablePopup(kCameraPopupPosition, scene && scene->Cameras.Count() > 0);
  menu_->EnablePopup(kSpotlightPopupPosition,
                     scene && CountSpotLights(*scene) > 0);
}

void ViewportWindow::RefillPopup(int position) {
  const Scene *scene = TheScene();
  if (position != kCameraPopupPosition && position != kSpotlightPopupPosition)
    return;
  const bool cameras = position == kCameraPopupPosition;
  const int first = cameras ? kCmdFirstCamera : kCmdFirstSpotlight;
  const int shown = menu_->PopupItemCount(position);
  for (int i = 0; i < shown; ++i)
    menu_->RemoveItem(first + i);
  int count = 0;
  if (scene && cameras) {
    for (Camera *camera : scene->Cameras)
      menu_->AppendItem(position, camera->GetName(), first + count++);
  } else if (scene) {
    for (LIGHT *light : SpotLights(*scene))
      menu_->AppendItem(position, light->GetName(), first + count++);
  }
  (cameras ? cameraRangeEnd_ : spotlightRangeEnd_) = first + count;
}

void ViewportWindow::Print() {
  Viewport *view = View();
  World *root = SceneRoot();
  if (!view || !root)
    return;
  State &state = TheState();
  const DrawingScope scope = AskPrintScope(this, state.Selection());
  if (scope == DrawingScope::Cancelled)
    return;
  BASE3D &drawRoot = scope == DrawingScope::Selection
                         ? static_cast<BASE3D &>(*state.Selection())
                         : static_cast<BASE3D &>(*root);
  {
    platform::WaitCursor wait;
    if (std::unique_ptr<PrinterDeviceContext> printer = OpenDefaultPrinter()) {
      // A failing printer ends the print without a message.
      PrintView(*view, *root, drawRoot, DrawMode::Draw, kPrinterPenWidth,
                kStaticDetail, state.GridOn, *printer);
      return;
    }
  }
  // Without a printer the page can go into a PDF file, by default next to
  // the scene; the user chooses where, and says so before one is replaced.
  const WorkSpace *workSpace = TheWorkSpace();
  const std::filesystem::path proposed = PrintFallbackPath(
      scenePath ? scenePath() : std::string(), TheScene()->FileName,
      workSpace ? workSpace->ScenesDirectory() : std::string());
  platform::FileDialogRequest request;
  request.owner = this;
  request.filters = {{"PDF Documents (*.PDF)", "*.pdf"}};
  request.initialDirectory = proposed.parent_path().string();
  request.fileName = proposed.filename().string();
  request.defaultExtension = "pdf";
  request.title = "Print to File";
  request.flags = platform::OfnOverwritePrompt | platform::OfnHideReadOnly;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(request);
  if (!chosen)
    return;
  const std::filesystem::path pdfPath = chosen->path;
  bool printed = false;
  std::string reason;
  {
    platform::WaitCursor wait;
    std::unique_ptr<platform::qt::QtPrinterDeviceContext> pdf =
        platform::qt::QtPrinterDeviceContext::ForPdfFile(pdfPath);
    printed = PrintView(*view, *root, drawRoot, DrawMode::Draw,
                        kPrinterPenWidth, kStaticDetail, state.GridOn, *pdf);
    if (!pdf->Written().reason.empty())
      reason = "\n\r" + pdf->Written().reason;
  }
  if (printed)
    platform::MessageBox(this,
                         "No printer is set up. The page was written to\n\r" +
                             pdfPath.string(),
                         "Print", platform::MbOk | platform::MbIconInformation);
  else
    platform::MessageBox(
        this,
        "No printer is set up, and the page could not be written to\n\r" +
            pdfPath.string() + reason,
        "Print", platform::MbOk | platform::MbIconExclamation);
}

void ViewportWindow::Export(ViewExportFormat preferred) {
  Viewport *view = View();
  World *root = SceneRoot();
  if (!view || !root)
    return;
  State &state = TheState();
  const DrawingScope scope = preferred == ViewExportFormat::Png
                                 ? AskBitmapScope(this, state.Selection())
                                 : AskMetafileScope(this, state.Selection());
  if (scope == DrawingScope::Cancelled)
    return;

  platform::FileDialogRequest request;
  request.owner = this;
  request.filters = ViewExportFilters();
  request.filterIndex = ExportFilterIndex(preferred);
  request.fileName = ProposedExportName(TheScene()->FileName, preferred);
  request.defaultExtension = preferred == ViewExportFormat::Png ? "png" : "wmf";
  if (const WorkSpace *workSpace = TheWorkSpace())
    request.initialDirectory =
        WithoutTrailingSlash(workSpace->ScenesDirectory());
  request.flags = platform::OfnOverwritePrompt | platform::OfnHideReadOnly;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(request);
  if (!chosen)
    return;

  BASE3D &drawRoot = scope == DrawingScope::Selection
                         ? static_cast<BASE3D &>(*state.Selection())
                         : static_cast<BASE3D &>(*root);
  platform::SafeWriteResult written;
  {
    platform::WaitCursor wait;
    written = ExportView(*view, drawRoot, chosen->path, state.GridOn);
  }
  if (!written)
    platform::MessageBox(this, written.Message(), "Error",
                         platform::MbOk | platform::MbIconExclamation);
}

} // namespace tav
