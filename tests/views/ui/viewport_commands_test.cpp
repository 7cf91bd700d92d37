#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/work_space.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/printer_device_context.h"
#include "platform/qt/qt_menu.h"
#include "platform/recording_device_context.h"
#include "platform/safe_write.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/object_selection.h"
#include "scene/spot_light.h"
#include "support/temp_environment.h"
#include "views/special_lists.h"
#include "views/ui/print_output.h"
#include "views/ui/viewing_area_fixture.h"
#include "views/ui/viewport_window_menu.h"

namespace tav::test {
namespace {

using platform::ScopedMessageBoxRecorder;

std::string FileStart(const std::filesystem::path &path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string text(n, '\0');
  in.read(text.data(), static_cast<std::streamsize>(n));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// A printer page that adds its escapes and the pen widths of its lines to a
// log that outlives it.
class FakePrinter : public PrinterDeviceContext {
public:
  explicit FakePrinter(std::vector<std::string> &log) : log_(log) {}

  int StartDoc(std::string_view name) override {
    log_.push_back("StartDoc " + std::string(name));
    return 1;
  }
  int NewFrame() override {
    log_.push_back("NewFrame");
    return 1;
  }
  int EndDoc() override {
    log_.push_back("EndDoc");
    return 1;
  }
  void MoveTo(int x, int y) override { page.MoveTo(x, y); }
  void LineTo(int x, int y) override {
    page.LineTo(x, y);
    log_.push_back("Line " + std::to_string(page.CurrentPen().width));
  }
  void Polygon(std::span<const platform::Point> p) override { page.Polygon(p); }
  void Rectangle(int l, int t, int r, int b) override {
    page.Rectangle(l, t, r, b);
  }
  void TextOut(int x, int y, std::string_view text) override {
    page.TextOut(x, y, text);
  }
  platform::Pen SelectPen(const platform::Pen &pen) override {
    return page.SelectPen(pen);
  }
  platform::StockBrush SelectBrush(platform::StockBrush brush) override {
    return page.SelectBrush(brush);
  }
  platform::RasterOp SetRasterOp(platform::RasterOp op) override {
    return page.SetRasterOp(op);
  }
  platform::Point SetViewportOrigin(platform::Point origin) override {
    return page.SetViewportOrigin(origin);
  }
  platform::ColorRef SetTextColor(platform::ColorRef c) override {
    return page.SetTextColor(c);
  }
  platform::BackgroundMode
  SetBackgroundMode(platform::BackgroundMode mode) override {
    return page.SetBackgroundMode(mode);
  }
  int DeviceWidth() const override { return 2400; }
  int DeviceHeight() const override { return 3000; }

  platform::RecordingDeviceContext page{2400, 3000};

private:
  std::vector<std::string> &log_;
};

class ViewportCommandsTest : public ViewingAreaTest {
protected:
  Camera *AddCamera(const char *name) {
    auto camera = std::make_unique<Camera>(Vector3{0, 0, -100},
                                           Vector3{0, 0, 0}, 1.0f, 0.0f);
    camera->SetName(name);
    Camera *raw = Add(std::move(camera));
    RebuildCameraList(scene());
    return raw;
  }
  Box *AddBox() {
    auto box = std::make_unique<Box>();
    box->Scale({40, 40, 40});
    box->Translate({-20, -20, -20});
    return Add(std::move(box));
  }
  platform::qt::QtMenu &Menu(int slot) { return window(slot).WindowMenu(); }
};

TEST_F(ViewportCommandsTest, CameraPopupFollowsTheScenesCameras) {
  EXPECT_FALSE(Menu(0).IsPopupEnabled(kCameraPopupPosition));
  AddCamera("Left camera");
  AddCamera("Right camera");
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_TRUE(Menu(slot).IsPopupEnabled(kCameraPopupPosition)) << slot;

  // A command past the refilled range does nothing.
  window(1).SystemCommand(kCmdFirstCamera + 1);
  EXPECT_EQ(view(1).Kind(), ViewKind::Front);

  window(1).RefillPopup(kCameraPopupPosition);
  ASSERT_EQ(Menu(1).PopupItemCount(kCameraPopupPosition), 2);
  EXPECT_EQ(Menu(1).Action(kCmdFirstCamera)->text().toStdString(),
            "Left camera");
  EXPECT_EQ(Menu(1).Action(kCmdFirstCamera + 1)->text().toStdString(),
            "Right camera");
  window(1).SystemCommand(kCmdFirstCamera + 1);
  EXPECT_EQ(view(1).Kind(), ViewKind::Camera);
  EXPECT_EQ(view(1).GetCamera(), scene().Cameras.Get(1));
  EXPECT_EQ(window(1).Title(), "Camera View [Right camera]");
  EXPECT_EQ(view(1).hwnd, &window(1));
  EXPECT_EQ(view(1).index, 1);

  // A refill replaces the items.
  window(1).RefillPopup(kCameraPopupPosition);
  EXPECT_EQ(Menu(1).PopupItemCount(kCameraPopupPosition), 2);
}

TEST_F(ViewportCommandsTest, SwitchingACameraViewToTopKeepsTheCamera) {
  Camera *camera = AddCamera("Camera #1");
  window(2).RefillPopup(kCameraPopupPosition);
  window(2).SystemCommand(kCmdFirstCamera);
  ASSERT_EQ(view(2).Kind(), ViewKind::Camera);

  window(2).SystemCommand(kCmdTopView);
  EXPECT_EQ(view(2).Kind(), ViewKind::Top);
  EXPECT_EQ(window(2).Title(), "Top view");
  EXPECT_EQ(scene().Cameras.Count(), 1u);
  EXPECT_TRUE(world().Contains(camera));
  EXPECT_EQ(view(2).ClientRect(),
            (platform::Rect{0, 0, kClientWidth, kClientHeight}));
  // A new view starts unzoomed; the user view takes the working plane.
  EXPECT_FLOAT_EQ(view(2).GetZoom(), 1.0f);
  state().WorkingPlaneAxis = kPlaneZY;
  window(2).SystemCommand(kCmdUserView);
  EXPECT_EQ(view(2).Kind(), ViewKind::User);
  EXPECT_EQ(view(2).PlaneAxis(), kPlaneZY);
  // A spotlight command leaves the view.
  window(2).SystemCommand(kCmdFirstSpotlight);
  EXPECT_EQ(view(2).Kind(), ViewKind::User);
}

TEST_F(ViewportCommandsTest, DeletingTheLastCameraTurnsItsViewsIntoUserViews) {
  Camera *first = AddCamera("Camera #1");
  Camera *second = AddCamera("Camera #2");
  window(0).RefillPopup(kCameraPopupPosition);
  window(0).SystemCommand(kCmdFirstCamera + 1);
  ASSERT_EQ(view(0).GetCamera(), second);
  second->SetName("Renamed");

  // Another camera going only refreshes the caption.
  ForgetSpecial(scene(), *first);
  delete first;
  EXPECT_EQ(view(0).Kind(), ViewKind::Camera);
  EXPECT_EQ(window(0).Title(), "Camera View [Renamed]");
  second->SetName("Last");
  SendToViewportWindows(platform::AppMessages().camerasChanged);
  EXPECT_EQ(window(0).Title(), "Camera View [Last]");

  ForgetSpecial(scene(), *second);
  delete second;
  EXPECT_EQ(view(0).Kind(), ViewKind::User);
  EXPECT_EQ(window(0).Title(), "User view");
  EXPECT_FALSE(Menu(0).IsPopupEnabled(kCameraPopupPosition));
}

TEST_F(ViewportCommandsTest, SpotlightPopupListsTheSpotLights) {
  EXPECT_FALSE(Menu(3).IsPopupEnabled(kSpotlightPopupPosition));
  auto spot = std::make_unique<SpotLight>();
  spot->SetName("Spot");
  Add(std::move(spot));
  RebuildLightList(scene());
  EXPECT_TRUE(Menu(3).IsPopupEnabled(kSpotlightPopupPosition));
  window(3).RefillPopup(kSpotlightPopupPosition);
  ASSERT_EQ(Menu(3).PopupItemCount(kSpotlightPopupPosition), 1);
  EXPECT_EQ(Menu(3).Action(kCmdFirstSpotlight)->text().toStdString(), "Spot");
}

TEST_F(ViewportCommandsTest,
       HiddenSurfacePaintsTheTrianglesUntilTheNextRepaint) {
  state().GridOn = false;
  window(1).SystemCommand(kCmdHiddenSurface);
  // An empty scene: only the background.
  EXPECT_EQ(At(window(1).Image(), {152, 110}), qRgb(255, 255, 255));
  AddBox();
  // Inside the box's square (132, 90)-(172, 130), off the triangles' edges.
  const QPoint inside{145, 115};
  window(1).SystemCommand(kCmdHiddenSurface);
  EXPECT_EQ(At(window(1).Image(), inside), qRgb(192, 192, 192));
  EXPECT_EQ(At(window(1).Image(), {100, 110}), qRgb(255, 255, 255));
  window(1).RedrawNow();
  EXPECT_EQ(At(window(1).Image(), inside), qRgb(255, 255, 255));
}

TEST_F(ViewportCommandsTest, PrintAsksThenPrintsOnTheDefaultPrinter) {
  AddBox();
  state().GridOn = false;
  std::vector<std::string> log;
  ScopedDefaultPrinter printer(
      [&log] { return std::make_unique<FakePrinter>(log); });
  ScopedMessageBoxRecorder boxes;
  boxes.Answer(platform::IdCancel);
  window(1).SystemCommand(kCmdPrintView);
  EXPECT_TRUE(log.empty());

  window(1).SystemCommand(kCmdPrintView);
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].text, "Print this viewport ?");
  EXPECT_EQ(boxes.Records()[1].caption, "Print");
  EXPECT_EQ(boxes.Records()[1].owner, &window(1));
  // The box's 12 edges with the printer's pen of width 4, on one page.
  std::vector<std::string> expected{"StartDoc Printing TAV Viewport"};
  expected.insert(expected.end(), 12, "Line 4");
  expected.insert(expected.end(), {"NewFrame", "EndDoc"});
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(view(1).GetZoom(), 1.0f);
}

TEST_F(ViewportCommandsTest, PrintWithoutPrinterOffersAPdfBesideTheScene) {
  AddBox();
  const std::filesystem::path dir = MakeTempDirectory();
  window(1).scenePath = [&] { return (dir / "house.tav").string(); };
  scene().FileName = "HOUSE.TAV";
  ScopedDefaultPrinter none([] { return nullptr; });
  ScopedMessageBoxRecorder boxes;
  platform::ScopedFileDialogScript dialog;
  const std::filesystem::path pdf = dir / "HOUSE.pdf";
  dialog.Choose(pdf.string());
  window(1).SystemCommand(kCmdPrintView);
  ASSERT_EQ(dialog.Records().size(), 1u);
  EXPECT_EQ(dialog.Records()[0].kind, platform::FileDialogKind::Save);
  const platform::FileDialogRequest &request = dialog.Records()[0].request;
  EXPECT_EQ(request.fileName, "HOUSE.pdf");
  EXPECT_EQ(request.initialDirectory, dir.string());
  EXPECT_EQ(request.filters[0].pattern, "*.pdf");
  // The dialog asks before an existing PDF is replaced.
  EXPECT_TRUE(request.flags & platform::OfnOverwritePrompt);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(FileStart(pdf, 5), "%PDF-");
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].text,
            "No printer is set up. The page was written to\n\r" + pdf.string());
  EXPECT_EQ(boxes.Records()[1].Icon(), platform::MbIconInformation);

  // Cancelling the dialog writes nothing.
  std::filesystem::remove(pdf);
  dialog.Cancel();
  window(1).SystemCommand(kCmdPrintView);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(boxes.Records().size(), 3u);

  // An unwritable place is told as such.
  dialog.Choose((dir / "gone" / "x.pdf").string());
  window(1).SystemCommand(kCmdPrintView);
  ASSERT_EQ(boxes.Records().size(), 5u);
  EXPECT_EQ(boxes.Records()[4].Icon(), platform::MbIconExclamation);
  std::filesystem::remove_all(dir);
}

TEST_F(ViewportCommandsTest, ExportsTheViewAsMetafilePngOrSvg) {
  AddBox();
  const std::filesystem::path dir = MakeTempDirectory();
  platform::ScopedFileDialogScript dialog;
  dialog.Choose((dir / "view.wmf").string());
  dialog.Choose((dir / "view.png").string());
  dialog.Choose((dir / "view.SVG").string());
  dialog.Cancel();
  for (int i = 0; i < 4; ++i)
    window(1).SystemCommand(kCmdToMetafile);

  ASSERT_EQ(dialog.Records().size(), 4u);
  const platform::FileDialogRequest &request = dialog.Records()[0].request;
  EXPECT_EQ(request.fileName, "UNNAMED.wmf");
  // It starts in the scenes directory.
  EXPECT_EQ(request.initialDirectory + "/",
            records_.TheWorkSpace().ScenesDirectory());
  EXPECT_EQ(request.filterIndex, 1);
  ASSERT_EQ(request.filters.size(), 3u);
  EXPECT_EQ(request.filters[0].description, "Windows Metafiles (*.WMF)");
  EXPECT_EQ(request.filters[1].pattern, "*.png");
  EXPECT_EQ(request.filters[2].pattern, "*.svg");

  // The placeable metafile key, little-endian.
  EXPECT_EQ(FileStart(dir / "view.wmf", 4), "\xD7\xCD\xC6\x9A");
  const QImage png(QString::fromStdString((dir / "view.png").string()));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(At(png, {140, 90}), qRgb(0, 0, 0)); // the box's top edge
  EXPECT_EQ(At(png, {140, 100}), qRgb(255, 255, 255));
  EXPECT_NE(FileStart(dir / "view.SVG", 200).find("<svg"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            3);

  // "To Bitmap..." proposes a PNG image.
  window(1).SystemCommand(kCmdToBitmap);
  ASSERT_EQ(dialog.Records().size(), 5u);
  EXPECT_EQ(dialog.Records()[4].request.fileName, "UNNAMED.png");
  EXPECT_EQ(dialog.Records()[4].request.filterIndex, 2);
  std::filesystem::remove_all(dir);
}

TEST_F(ViewportCommandsTest, ExportAsksAboutTheSelectionAndReportsFailure) {
  Box *box = AddBox();
  state().EnsureSelection().Select(box);
  platform::ScopedFileDialogScript dialog;
  ScopedMessageBoxRecorder boxes;
  boxes.Answer(platform::IdCancel);
  window(1).SystemCommand(kCmdToMetafile);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Export only selected objects ?");
  EXPECT_EQ(boxes.Records()[0].caption, "To Windows MetaFile");
  EXPECT_TRUE(dialog.Records().empty()); // cancelled before the dialog

  // Every format goes through the safe write: on a full disk the earlier
  // file stays whole, and the message gives the reason.
  const std::filesystem::path dir = MakeTempDirectory();
  const struct {
    std::filesystem::path path;
    std::string reason;
  } failures[] = {
      {"/nonexistent-directory/view.wmf", "No such file or directory"},
      {dir / "view.wmf", "No space left on device"},
      {dir / "view.png", "No space left on device"},
      {dir / "view.svg", "No space left on device"},
  };
  for (const auto &failure : failures) {
    SCOPED_TRACE(failure.path);
    if (failure.path.parent_path() == dir)
      std::ofstream(failure.path, std::ios::binary) << "earlier";
    platform::ScopedWriteFault full(ENOSPC, 4);
    dialog.Choose(failure.path.string());
    boxes.Answer(platform::IdYes);
    const std::size_t shown = boxes.Records().size();
    window(1).SystemCommand(kCmdToMetafile);
    ASSERT_EQ(boxes.Records().size(), shown + 2);
    EXPECT_EQ(boxes.Records().back().text,
              "Could not write this file: " + failure.path.string() + "\n\r" +
                  failure.reason);
    EXPECT_EQ(boxes.Records().back().caption, "Error");
  }
  for (const char *name : {"view.wmf", "view.png", "view.svg"})
    EXPECT_EQ(FileStart(dir / name, 100), "earlier") << name;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            3);
  std::filesystem::remove_all(dir);
  state().EnsureSelection().Deselect(box);
}

} // namespace
} // namespace tav::test
