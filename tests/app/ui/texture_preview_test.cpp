#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/text_block_editor.h"
#include "app/text_block_editor_dialog.h"
#include "app/texture_preview_pane.h"
#include "app/ui/texture_preview.h"
#include "document/program_records.h"
#include "document/renderer_defaults.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/scoped_cache_home.h"
#include "export/texture_preview_scene.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/template_dialog.h"
#include "platform/write_confinement.h"
#include "shown_dialog.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using Editor = TextBlockEditorDialog;
using Source = TexturePreview::Source;
using platform::qt::TemplateDialog;

constexpr int kRenderTimeout = 60000; // milliseconds

// The textures of POV-Ray's own include files, when POV-Ray is installed.
class TexturePreviewTest : public ::testing::Test {
protected:
  void SetUp() override {
    pov_ =
        &records.TheWorkSpace().Renderers().RendererInfoFor(RendererIndex::POV);
    if (!PovProgramAvailable(*pov_))
      GTEST_SKIP() << "povray is not installed";
    stones_ =
        fs::path(DefaultRendererDirectories().includeDirectory) / "stones1.inc";
    if (!fs::exists(stones_))
      GTEST_SKIP() << "POV-Ray's include files are not installed";
  }

  // The render of a block ends with its picture or a reason in words.
  static bool WaitForPreview(TexturePreview &preview) {
    QSignalSpy shown(&preview, &TexturePreview::previewShown);
    return preview.PictureSource() != Source::None ||
           shown.wait(kRenderTimeout);
  }

  test::ScopedCacheHome cache;
  ScopedRecordsWithoutViews records;
  const RendererInfo *pov_ = nullptr;
  fs::path stones_;
};

TEST_F(TexturePreviewTest, AStoneIsRenderedOnceAndThenServedFromTheCache) {
  const std::string stone = "texture{T_Grnt7  scale <2, 3, 2> }";
  TexturePreview first(nullptr, PovProgram(*pov_), true);
  first.resize(96, 96);
  first.ShowBlock(stones_, "T_Stone1", stone);
  // The render goes on in the background; the call has returned at once.
  EXPECT_TRUE(first.Rendering());
  EXPECT_EQ(first.text(), TexturePreview::RenderingText());
  ASSERT_TRUE(WaitForPreview(first));
  EXPECT_EQ(first.PictureSource(), Source::Render)
      << first.text().toStdString();
  EXPECT_FALSE(first.pixmap().isNull());
  EXPECT_FALSE(first.Rendering());
  const auto cached = TexturePreviewCachePath(
      *MakeTexturePreviewRequest(stones_, "T_Stone1", stone));
  ASSERT_TRUE(cached && fs::exists(*cached));

  // Another look, even in another editor, needs no render.
  TexturePreview second(nullptr, PovProgram(*pov_), true);
  second.ShowBlock(stones_, "T_Stone1", stone);
  EXPECT_EQ(second.PictureSource(), Source::Cache);
  EXPECT_FALSE(second.Rendering());
}

TEST_F(TexturePreviewTest, OnlyTheLastBlockAskedForIsRendered) {
  TexturePreview preview(nullptr, PovProgram(*pov_), true);
  preview.ShowBlock(stones_, "T_Stone2", "texture{T_Grnt0 }");
  preview.ShowBlock(stones_, "T_Stone3", "texture{T_Grnt0 }");
  ASSERT_TRUE(WaitForPreview(preview));
  EXPECT_EQ(preview.PictureSource(), Source::Render);
  auto cached = [&](const char *block) {
    return fs::exists(*TexturePreviewCachePath(
        *MakeTexturePreviewRequest(stones_, block, "texture{}")));
  };
  EXPECT_TRUE(cached("T_Stone3"));
  EXPECT_FALSE(cached("T_Stone2"));

  // A block POV-Ray cannot render says so in POV-Ray's words; one of no
  // texture kind is not tried.
  preview.ShowBlock(stones_, "No_Such_Texture", "texture{ }");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !preview.Rendering(); }, kRenderTimeout));
  EXPECT_TRUE(preview.text().startsWith(TexturePreview::NoPreviewText() +
                                        ": Parse Error: "))
      << preview.text().toStdString();
  preview.ShowBlock(stones_, "T_Stone1", "color red 1");
  EXPECT_FALSE(preview.Rendering());
  EXPECT_EQ(preview.text(), TexturePreview::NoPreviewText());
}

// A library that writes files when it is included: the preview's render
// may write in its own directory alone, which goes with it, and shows
// POV-Ray's refusal in place of the picture.
TEST_F(TexturePreviewTest, ALibraryThatWritesFilesLeavesNone) {
  const fs::path dir = test::MakeTempDirectory();
  {
    const fs::path probe[] = {dir};
    if (!platform::WriteConfinement(probe).Ready())
      GTEST_SKIP() << "the kernel cannot restrict file writes";
  }
  const fs::path outside = dir / "outside.txt";
  // A blank in the directory's name goes through the arguments and the
  // configuration.
  const fs::path library = dir / "my includes" / "writes.inc";
  fs::create_directories(library.parent_path());
  std::ofstream(library)
      << "#declare T_Red = texture { pigment { color rgb <1, 0, 0> } }\n"
         "#fopen Here \"here.txt\" write\n"
         "#write (Here, \"in the render's own directory\\n\")\n"
         "#fclose Here\n"
         "#fopen Away \""
      << outside.string()
      << "\" write\n"
         "#fclose Away\n";
  TexturePreview preview(nullptr, PovProgram(*pov_), true);
  preview.resize(96, 96);
  preview.ShowBlock(library, "T_Red", "texture { pigment {} }");
  ASSERT_TRUE(WaitForPreview(preview));
  EXPECT_EQ(preview.PictureSource(), Source::None);
  EXPECT_EQ(preview.text().toStdString(),
            "No preview: Parse Error: Cannot open user file " +
                outside.string() + " (write).");
  EXPECT_FALSE(fs::exists(outside));
  // The write POV-Ray was allowed went with the render's directory.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return preview.findChildren<QProcess *>().isEmpty(); },
      kRenderTimeout));
  EXPECT_FALSE(fs::exists(library.parent_path() / "here.txt"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "here.txt"));
  fs::remove_all(dir);
}

// The editor on an include directory of its own, for POV-Ray's textures.
class EditorPreviewTest : public ::testing::Test {
protected:
  EditorPreviewTest() {
    std::ofstream(dir_ / "mine.inc")
        << "#declare Brick_Red = texture { pigment { color rgb <0.7, 0.2, "
           "0.1> } }\n"
           "#declare Plain_Blue = pigment { color rgb <0.1, 0.2, 0.8> }\n";
    records.TheScene().Renderer = RendererIndex::POV;
    Pov().SetIncludeDirectory(dir_.string() + "/");
  }
  ~EditorPreviewTest() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  RendererInfo &Pov() {
    return records.TheWorkSpace().Renderers().RendererInfoFor(
        RendererIndex::POV);
  }
  void Script(std::function<void(TemplateDialog &)> script) {
    test::AddShownScript(scripts, std::move(script));
  }
  static TexturePreview *PreviewOf(TemplateDialog &dialog) {
    return dialog.Widget()->findChild<TexturePreview *>();
  }

  fs::path dir_ = test::MakeTempDirectory();
  test::ScopedCacheHome cache;
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  ScopedTexturePreviewPaneFactory previews{MakeQtTexturePreviewPane};
};

TEST_F(EditorPreviewTest, WithoutPovRayTheAreaSaysPreviewsNeedIt) {
  const fs::path empty = test::MakeTempDirectory();
  Pov().SetExecutableDirectory(empty.string() + "/");
  Script([](TemplateDialog &dialog) {
    TexturePreview *preview = PreviewOf(dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->text(), TexturePreview::NeedsPovRayText());
    EXPECT_TRUE(dialog.IsItemShown(Editor::kPreviewLabel));
    // The preview column sits right of the buttons.
    EXPECT_GT(preview->geometry().left(),
              dialog.ItemRect(platform::kIdOk).right);
    EXPECT_LE(preview->geometry().right(), dialog.Widget()->width());
    dialog.EndDialog(0);
  });
  app::RunTextBlockEditor(TextBlockCategory::Textures, "");
  EXPECT_EQ(scripts.Waiting(), 0u);
  fs::remove_all(empty);
}

TEST_F(EditorPreviewTest, OnlyPovRayTexturesHaveAPreview) {
  int narrow = 0;
  Script([&](TemplateDialog &dialog) {
    EXPECT_EQ(PreviewOf(dialog), nullptr);
    EXPECT_FALSE(dialog.IsItemShown(Editor::kPreviewLabel));
    narrow = dialog.Widget()->width();
    dialog.EndDialog(0);
  });
  app::RunTextBlockEditor(TextBlockCategory::Objects, "");
  records.TheScene().Renderer = RendererIndex::Polyray;
  Script([&](TemplateDialog &dialog) {
    EXPECT_EQ(PreviewOf(dialog), nullptr);
    EXPECT_EQ(dialog.Widget()->width(), narrow);
    dialog.EndDialog(0);
  });
  app::RunTextBlockEditor(TextBlockCategory::Textures, "");
  EXPECT_EQ(scripts.Waiting(), 0u);
}

TEST_F(EditorPreviewTest, ChoosingABlockShowsItsPicture) {
  if (!PovProgramAvailable(Pov()))
    GTEST_SKIP() << "povray is not installed";
  Script([](TemplateDialog &dialog) {
    TexturePreview *preview = PreviewOf(dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(dialog.ItemString(Editor::kBlocks,
                                dialog.CurrentSelection(Editor::kBlocks)),
              "Brick_Red");
    QSignalSpy shown(preview, &TexturePreview::previewShown);
    ASSERT_TRUE(preview->PictureSource() != Source::None ||
                shown.wait(kRenderTimeout));
    EXPECT_EQ(preview->PictureSource(), Source::Render);
    const QImage brick = preview->pixmap().toImage();

    QListWidget *blocks = static_cast<platform::qt::SimpleComboBox *>(
                              dialog.Item(Editor::kBlocks))
                              ->List();
    QTest::mouseClick(blocks->viewport(), Qt::LeftButton, {},
                      blocks->visualItemRect(blocks->item(1)).center());
    ASSERT_TRUE(shown.wait(kRenderTimeout));
    EXPECT_EQ(preview->PictureSource(), Source::Render);
    EXPECT_NE(preview->pixmap().toImage(), brick);
    QTest::mouseClick(blocks->viewport(), Qt::LeftButton, {},
                      blocks->visualItemRect(blocks->item(0)).center());
    EXPECT_EQ(preview->PictureSource(), Source::Cache);
    dialog.EndDialog(0);
  });
  app::RunTextBlockEditor(TextBlockCategory::Textures, "");
  EXPECT_TRUE(boxes.Records().empty());
}

} // namespace
} // namespace tav
