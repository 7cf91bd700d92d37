#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/program_start.h"
#include "platform/qt/template_dialog.h"
#include "render/render_advanced_dialog.h"
#include "render/render_dialog.h"
#include "render/render_quality_dialog.h"
#include "render/render_start.h"
#include "scene/camera.h"
#include "scene/world.h"
#include "shown_dialog.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using platform::qt::TemplateDialog;
using Quality = RenderQualityDialog;
using Advanced = RenderAdvancedDialog;

// The three render dialogs on the program's records, driven through their
// real controls: each script gets its dialog shown.
class RenderDialogsTest : public ::testing::Test {
protected:
  RenderDialogsTest() {
    RendererInfo &pov = Renderers().RendererInfoFor(RendererIndex::POV);
    pov.SetScenesDirectory((root_ / "scenes/").string());
    pov.SetImagesDirectory((root_ / "images/").string());
    RendererInfo &polyray = Renderers().RendererInfoFor(RendererIndex::Polyray);
    polyray.SetScenesDirectory((root_ / "scenes/").string());
    polyray.SetImagesDirectory((root_ / "images/").string());
    polyray.SetExecutableDirectory("/opt/polyray/");
    polyray.SetExecutableName("polyray");
  }
  ~RenderDialogsTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  RendererTable &Renderers() { return records.TheWorkSpace().Renderers(); }
  Scene &TheScene() { return records.TheScene(); }

  Camera *AddCamera(const char *name, double widthScale = 1.0) {
    auto *camera = new Camera({0, 0, -100}, {0, 0, 0}, 1.0f, 0.0f);
    camera->SetName(name);
    camera->Scale({static_cast<float>(widthScale), 1, 1});
    TheScene().World().Link(camera);
    TheScene().Cameras.Add(camera);
    return camera;
  }

  void Script(std::function<void(TemplateDialog &)> script) {
    test::AddShownScript(scripts, std::move(script));
  }

  void RunRender() {
    RunRenderDialog(nullptr, TheScene(), records.TheWorkSpace());
  }

  // Check boxes and radio buttons take clicks on their box and text only,
  // so they are clicked near their left end.
  static void Click(TemplateDialog &dialog, int id) {
    QWidget *item = dialog.Item(id);
    const bool pushButton = item->inherits("QPushButton");
    QTest::mouseClick(item, Qt::LeftButton, {},
                      pushButton ? item->rect().center()
                                 : QPoint(6, item->height() / 2));
  }
  // Replaces an edit's text by typing, key by key.
  static void Type(TemplateDialog &dialog, int id, const QString &text) {
    QWidget *edit = dialog.Item(id);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  }
  static void ClickLine(TemplateDialog &dialog, int id, int row) {
    auto *list = static_cast<QListWidget *>(dialog.Item(id));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  static bool Checked(TemplateDialog &dialog, int id) {
    return static_cast<QAbstractButton *>(dialog.Item(id))->isChecked();
  }

  fs::path root_ = test::MakeTempDirectory();
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  platform::ScopedHelpRecorder help;
};

TEST_F(RenderDialogsTest, OpensOnTheSceneAndOkTakesTheFields) {
  TheScene().Renderer = RendererIndex::POV;
  TheScene().UseHaze = true;
  TheScene().SetHazeText("fog { distance 50 }");
  TheScene().SetBackgroundText("background { Blue }\r\n// sky");
  Script([this](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Render");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kWidth), "320");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kHeight), "240");
    EXPECT_TRUE(Checked(dialog, RenderDialog::kUseHaze));
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kHaze), "fog { distance 50 }");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kBackground),
              "background { Blue }\r\n// sky");
    // Without a camera nothing can be rendered or fitted to one.
    EXPECT_EQ(dialog.ItemCount(RenderDialog::kCameras), 0);
    for (int id : {RenderDialog::kRender, RenderDialog::kWidthFromHeight,
                   RenderDialog::kHeightFromWidth})
      EXPECT_FALSE(dialog.IsItemEnabled(id)) << id;

    Type(dialog, RenderDialog::kWidth, "640");
    Type(dialog, RenderDialog::kHeight, " 480 ");
    Click(dialog, RenderDialog::kUseHaze);
    Type(dialog, RenderDialog::kHaze, "fog { distance 9 }");
    Type(dialog, RenderDialog::kBackground, "background { Red }");
    Click(dialog, platform::kIdHelp);
    Click(dialog, platform::kIdOk);
    EXPECT_TRUE(dialog.Ended());
  });
  RunRender();
  EXPECT_EQ(TheScene().RenderSettings.ImageWidth, 640);
  EXPECT_EQ(TheScene().RenderSettings.ImageHeight, 480);
  EXPECT_FALSE(TheScene().UseHaze);
  EXPECT_EQ(TheScene().HazeText[0], "fog { distance 9 }");
  EXPECT_EQ(TheScene().BackgroundText[0], "background { Red }");
  EXPECT_EQ(help.Records(),
            (std::vector<platform::RecordingHelpHandler::Record>{
                {"tav.hlp", "Render"}}));
  EXPECT_TRUE(boxes.Records().empty());

  // Cancel forgets the fields.
  Script([](TemplateDialog &dialog) {
    Type(dialog, RenderDialog::kWidth, "10");
    Click(dialog, platform::kIdCancel);
  });
  RunRender();
  EXPECT_EQ(TheScene().RenderSettings.ImageWidth, 640);
}

TEST_F(RenderDialogsTest, RefusesSizesThatAreNoNumbers) {
  struct Case {
    const char *width;
    const char *height;
    const char *message;
    int focus;
    std::uint16_t storedWidth;
  } cases[] = {
      {"abc", "100", "Not a valid value in image width entry field",
       RenderDialog::kWidth, 320},
      {"", "100", "Not a valid value in image width entry field",
       RenderDialog::kWidth, 320},
      {"70000", "100", "Not a valid value in image width entry field",
       RenderDialog::kWidth, 320},
      // The width is stored before the height is refused.
      {"500", "-1", "Not a valid value in image height entry field",
       RenderDialog::kHeight, 500},
  };
  for (const Case &c : cases) {
    TheScene().RenderSettings.ImageWidth = 320;
    TheScene().RenderSettings.ImageHeight = 240;
    Script([&](TemplateDialog &dialog) {
      Type(dialog, RenderDialog::kWidth, c.width);
      Type(dialog, RenderDialog::kHeight, c.height);
      // The focus is elsewhere when OK is pressed.
      dialog.Item(RenderDialog::kBackground)->setFocus();
      Click(dialog, platform::kIdOk);
      EXPECT_FALSE(dialog.Ended()) << c.width;
      EXPECT_EQ(dialog.FocusedItem(), c.focus) << c.width;
      Click(dialog, platform::kIdCancel);
    });
    boxes->records.clear();
    RunRender();
    ASSERT_EQ(boxes.Records().size(), 1u) << c.width;
    EXPECT_EQ(boxes.Records()[0].text, c.message);
    EXPECT_EQ(boxes.Records()[0].caption, "Error");
    EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
    EXPECT_EQ(TheScene().RenderSettings.ImageWidth, c.storedWidth);
    EXPECT_EQ(TheScene().RenderSettings.ImageHeight, 240);
  }
}

TEST_F(RenderDialogsTest, TheCameraListChoosesTheCameraAndItsAspectRatio) {
  AddCamera("Front");
  Camera *wide = AddCamera("Wide", 1.5);
  wide->UseFocus = true;
  wide->Aperture = 0.25f;
  wide->FocalDistance = 42.126f;
  // Its film has no width at all: the ratio is exactly 0.
  AddCamera("Flat")->Scale({0, 1, 0});
  TheScene().ExportCamera = 0;
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.ItemCount(RenderDialog::kCameras), 3);
    EXPECT_EQ(dialog.ItemString(RenderDialog::kCameras, 1), "Wide");
    EXPECT_EQ(dialog.CurrentSelection(RenderDialog::kCameras), 0);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kAspectLabel),
              "Aspect ratio: 1.333");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kFocusLabel),
              "Limited focus: Off");
    EXPECT_TRUE(dialog.IsItemEnabled(RenderDialog::kRender));

    ClickLine(dialog, RenderDialog::kCameras, 1);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kAspectLabel),
              "Aspect ratio: 2.000");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kFocusLabel),
              "Limited focus: On");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kApertureLabel),
              "Aperture: 0.250");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kFocalDistanceLabel),
              "Focal distance: 42.13");
    // The buttons fit one side to the other by that ratio (1.99995), to the
    // nearest pixel (401.99 and 166.504).
    Type(dialog, RenderDialog::kHeight, "201");
    Click(dialog, RenderDialog::kWidthFromHeight);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kWidth), "402");
    Type(dialog, RenderDialog::kWidth, "333");
    Click(dialog, RenderDialog::kHeightFromWidth);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kHeight), "167");
    // A camera of no width has no ratio to fit by: both fields stay.
    ClickLine(dialog, RenderDialog::kCameras, 2);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kAspectLabel),
              "Aspect ratio: 0.000");
    Click(dialog, RenderDialog::kWidthFromHeight);
    Click(dialog, RenderDialog::kHeightFromWidth);
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kWidth), "333");
    EXPECT_EQ(dialog.GetItemText(RenderDialog::kHeight), "167");
    Click(dialog, platform::kIdCancel);
  });
  RunRender();
  // The chosen camera stays chosen after Cancel; the sizes do not.
  EXPECT_EQ(TheScene().ExportCamera, 2);
  EXPECT_EQ(TheScene().RenderSettings.ImageWidth, 320);
}

TEST_F(RenderDialogsTest, QualityKeepsPolyrayGroupsForPolyrayAlone) {
  RenderSettings &settings = TheScene().RenderSettings;
  settings.ShadingOptions = 0b00101;
  settings.RenderMethod = 4;
  settings.BitsPerPixel = 8;
  settings.AntiAlias = 2;
  settings.AntiAliasSamples = 9;
  settings.AntiAliasThreshold = 0.3f;

  // POV-Ray: only anti-aliasing can be changed; the other masks come back
  // as they were.
  TheScene().Renderer = RendererIndex::POV;
  Script([](TemplateDialog &dialog) { Click(dialog, RenderDialog::kQuality); });
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Render Quality Settings");
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(dialog.IsItemEnabled(Quality::kFirstShading + i));
      EXPECT_FALSE(dialog.IsItemEnabled(Quality::kFirstDepth + i));
      EXPECT_TRUE(dialog.IsItemEnabled(Quality::kFirstAntiAlias + i));
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_FALSE(dialog.IsItemEnabled(Quality::kFirstMethod + i));
    EXPECT_TRUE(Checked(dialog, Quality::kFirstAntiAlias + 1));
    EXPECT_EQ(dialog.GetItemText(Quality::kSamples), "9");
    EXPECT_EQ(dialog.GetItemText(Quality::kThreshold), "0.3");
    Click(dialog, Quality::kFirstAntiAlias + 4);
    // Ties of the threshold step go toward zero; samples keep 8 bits.
    Type(dialog, Quality::kThreshold, "0.0125");
    Type(dialog, Quality::kSamples, "260");
    Click(dialog, platform::kIdOk);
    EXPECT_TRUE(dialog.Ended());
  });
  RunRender();
  EXPECT_EQ(settings.AntiAlias, 16);
  EXPECT_FLOAT_EQ(settings.AntiAliasThreshold, 0.012f);
  EXPECT_EQ(settings.AntiAliasSamples, 4);
  EXPECT_EQ(settings.ShadingOptions, 0b00101);
  EXPECT_EQ(settings.RenderMethod, 4);
  EXPECT_EQ(settings.BitsPerPixel, 8);

  // Polyray: the groups show the masks and the clicks make new ones.
  TheScene().Renderer = RendererIndex::Polyray;
  Script([](TemplateDialog &dialog) { Click(dialog, RenderDialog::kQuality); });
  Script([](TemplateDialog &dialog) {
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Checked(dialog, Quality::kFirstShading + i), i == 0 || i == 2)
          << i;
    EXPECT_TRUE(Checked(dialog, Quality::kFirstMethod + 2));
    EXPECT_TRUE(Checked(dialog, Quality::kFirstDepth + 3));
    Click(dialog, Quality::kFirstShading);     // off
    Click(dialog, Quality::kFirstShading + 4); // on
    Click(dialog, Quality::kFirstMethod);
    Click(dialog, Quality::kFirstDepth + 4);
    Type(dialog, Quality::kThreshold, "0.0126");
    Click(dialog, platform::kIdOk);
  });
  RunRender();
  EXPECT_EQ(settings.ShadingOptions, 0b10100);
  EXPECT_EQ(settings.RenderMethod, 1);
  EXPECT_EQ(settings.BitsPerPixel, 16);
  EXPECT_FLOAT_EQ(settings.AntiAliasThreshold, 0.013f);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(RenderDialogsTest,
       QualityRefusesSamplesThatAreNoNumberAndStoresNothing) {
  const RenderSettings before = TheScene().RenderSettings;
  Script([](TemplateDialog &dialog) {
    Click(dialog, Quality::kFirstAntiAlias);
    Type(dialog, Quality::kThreshold, "0.5");
    Type(dialog, Quality::kSamples, "many");
    Click(dialog, platform::kIdOk);
    EXPECT_FALSE(dialog.Ended());
    Click(dialog, platform::kIdHelp);
    Click(dialog, platform::kIdCancel);
  });
  RunRenderQualityDialog(nullptr, TheScene());
  EXPECT_EQ(TheScene().RenderSettings, before);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Not a valid value in max samples entry field");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Icon(), 0u);
  EXPECT_EQ(help.Records().back().keyword, "Render quality");
}

TEST_F(RenderDialogsTest, AdvancedChecksItsFieldsInOrder) {
  const std::string recursion =
      "Invalid entry in Max. recursion\n\rValue must lie between 1 and 256";
  const std::string queue =
      "Invalid entry in Max. queue size\n\rValue must lie between 1 and 256";
  const std::string tolerance = "Invalid entry in Shadow tolerance.\n\rValue "
                                "must be greater than zero.";
  struct Case {
    const char *depth, *queue, *tolerance;
    const std::string *message; // null: accepted
    int focus;
    std::uint16_t storedDepth, storedQueue;
  } cases[] = {
      {"1", "9", "0.5", &recursion, Advanced::kMaxRecursion, 5, 64},
      {"256", "9", "0.5", &recursion, Advanced::kMaxRecursion, 5, 64},
      {"x", "9", "0.5", &recursion, Advanced::kMaxRecursion, 5, 64},
      {"2", "256", "0.5", &queue, Advanced::kMaxQueue, 2, 64},
      {"255", "9", "0", &tolerance, Advanced::kShadowTolerance, 255, 9},
      {"255", "9", "none", &tolerance, Advanced::kShadowTolerance, 255, 9},
      {"2", "255", "0.25", nullptr, 0, 2, 255},
  };
  for (const Case &c : cases) {
    RenderSettings settings;
    Script([&](TemplateDialog &dialog) {
      EXPECT_EQ(dialog.Title(), "Advanced Scene Settings");
      EXPECT_EQ(dialog.GetItemText(Advanced::kMaxRecursion), "5");
      EXPECT_EQ(dialog.GetItemText(Advanced::kMaxQueue), "64");
      EXPECT_EQ(dialog.GetItemText(Advanced::kShadowTolerance), "0.001");
      Type(dialog, Advanced::kMaxRecursion, c.depth);
      Type(dialog, Advanced::kMaxQueue, c.queue);
      Type(dialog, Advanced::kShadowTolerance, c.tolerance);
      dialog.Item(platform::kIdOk)->setFocus();
      Click(dialog, platform::kIdOk);
      EXPECT_EQ(dialog.Ended(), c.message == nullptr) << c.depth;
      if (c.message != nullptr) {
        EXPECT_EQ(dialog.FocusedItem(), c.focus) << c.depth;
        Click(dialog, platform::kIdCancel);
      }
    });
    boxes->records.clear();
    RunRenderAdvancedDialog(nullptr, settings);
    EXPECT_EQ(settings.MaxTraceLevel, c.storedDepth) << c.depth;
    EXPECT_EQ(settings.MaxIntersections, c.storedQueue) << c.depth;
    if (c.message == nullptr) {
      EXPECT_TRUE(boxes.Records().empty());
      EXPECT_FLOAT_EQ(settings.ShadowTolerance, 0.25f);
      continue;
    }
    ASSERT_EQ(boxes.Records().size(), 1u) << c.depth;
    EXPECT_EQ(boxes.Records()[0].text, *c.message);
    EXPECT_EQ(boxes.Records()[0].caption, "Error");
    EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
    EXPECT_FLOAT_EQ(settings.ShadowTolerance, 0.001f);
  }
}

// Another renderer than POV-Ray is started as the batch file says and not
// followed; a cancelled file dialog leaves the dialog open and starts
// nothing.
TEST_F(RenderDialogsTest, RenderExportsWritesTheBatchFileAndStartsTheRenderer) {
  TheScene().Renderer = RendererIndex::Polyray;
  AddCamera("Front");
  platform::ScopedProgramStartRecorder starts;
  platform::ScopedFileDialogScript files;
  int followed = 0;
  ScopedRenderFollower follower(
      [&](platform::WindowHandle, const RenderJob &) { ++followed; });

  files.Cancel();
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  files.Choose((elsewhere / "shot.pi").string());
  Script([&](TemplateDialog &dialog) {
    Type(dialog, RenderDialog::kWidth, "64");
    Click(dialog, RenderDialog::kRender);
    EXPECT_FALSE(dialog.Ended());
    EXPECT_TRUE(starts.Records().empty());
    // Return presses Render, the default button.
    dialog.Item(RenderDialog::kWidth)->setFocus();
    QTest::keyClick(dialog.Item(RenderDialog::kWidth), Qt::Key_Return);
    EXPECT_TRUE(dialog.Ended());
  });
  RunRender();
  EXPECT_EQ(TheScene().RenderSettings.ImageWidth, 64);
  ASSERT_TRUE(fs::exists(elsewhere / "shot.pi"));
  ASSERT_EQ(starts.Records().size(), 1u);
  const auto &start = starts.Records()[0];
  EXPECT_EQ(start.path, "/opt/polyray/polyray");
  // The renderer reads the file where it was written.
  ASSERT_FALSE(start.arguments.empty());
  EXPECT_EQ(start.arguments[0], (elsewhere / "shot.pi").string());
  EXPECT_EQ(followed, 0);
  std::ifstream batch(root_ / "scenes" / "trace.bat");
  std::stringstream text;
  text << batch.rdbuf();
  EXPECT_EQ(text.str(), "/opt/polyray/polyray " +
                            (elsewhere / "shot.pi").string() + " -o" +
                            (root_ / "images" / "shot.tga").string() +
                            " -p24 -r0 -q31 -S4 ");
}

// A scene file whose name the batch file cannot hold is still rendered (the
// renderer gets its arguments one by one); the batch file is left as it
// was and the user is told why.
TEST_F(RenderDialogsTest, ANameWithALineBreakGetsNoBatchFileButAReason) {
  TheScene().Renderer = RendererIndex::Polyray;
  AddCamera("Front");
  platform::ScopedProgramStartRecorder starts;
  platform::ScopedFileDialogScript files;
  ScopedRenderFollower follower(
      [](platform::WindowHandle, const RenderJob &) {});
  fs::create_directories(root_ / "scenes");
  std::ofstream(root_ / "scenes" / "trace.bat") << "the last one";
  const fs::path chosen = root_ / "two\nlines.pi";
  files.Choose(chosen.string());
  Script([&](TemplateDialog &dialog) {
    Click(dialog, RenderDialog::kRender);
    EXPECT_TRUE(dialog.Ended());
  });
  RunRender();
  ASSERT_TRUE(fs::exists(chosen));
  ASSERT_EQ(starts.Records().size(), 1u);
  EXPECT_EQ(starts.Records()[0].arguments.at(0), chosen.string());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "The batch file " + (root_ / "scenes/trace.bat").string() +
                " was not written: a file name of the renderer's command "
                "line holds a line break, which the one-line batch file "
                "cannot hold.");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
  std::ifstream batch(root_ / "scenes" / "trace.bat");
  std::stringstream text;
  text << batch.rdbuf();
  EXPECT_EQ(text.str(), "the last one");
}

// Scene > Render... is a command of the main window.
TEST_F(RenderDialogsTest, TheSceneMenuOpensTheDialog) {
  ASSERT_NE(MainCommands::FindCommand(kCmdRender), nullptr);
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Render");
    Click(dialog, RenderDialog::kAdvanced);
  });
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Advanced Scene Settings");
    Click(dialog, platform::kIdHelp);
    Click(dialog, platform::kIdCancel);
  });
  struct Host : MainWindowHost {
    platform::WindowHandle Window() override { return nullptr; }
    platform::Menu &Menu() override { std::abort(); }
    platform::MessageTarget *MessageBar() override { return nullptr; }
    platform::MessageTarget *Toolbox() override { return nullptr; }
    void SetTitle(const std::string &) override {}
    void Close() override {}
    void TakeFocus() override {}
    void RepaintViewingArea() override {}
  } host;
  MainCommands commands(host);
  commands.Execute(kCmdRender);
  EXPECT_EQ(scripts.Answered(),
            (std::vector<std::string>{"Render", "Advanced Scene Settings"}));
  EXPECT_EQ(help.Records().back().keyword, "Advanced render settings");
}

} // namespace
} // namespace tav
