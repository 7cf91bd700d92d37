// The readers of the windows given a file of each hostile kind in place of
// their own: the scene that File > Open reads, the mesh of File > Import and
// the texture preview's cache entry, which is read on the GUI thread.

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/texture_preview.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "export/texture_preview_scene.h"
#include "persistence/scene_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scene/sphere.h"
#include "scene/triangle_file_reader.h"
#include "scene/world.h"
#include "support/hang_guard.h"
#include "support/hostile_files.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using test::HostileKind;

class HostileFilesWindowTest : public testing::Test {
protected:
  ~HostileFilesWindowTest() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // The main window's command on the file of each kind: the regular one is
  // taken (taken() says so), every other one is refused with a message
  // that names it.
  void RunOnEveryKind(int command, const std::string &fileName,
                      const std::string &content, std::uint64_t maxBytes,
                      const std::function<bool()> &taken) {
    const fs::path path = dir_ / fileName;
    for (const HostileKind kind : test::kHostileKinds) {
      const std::string what = "command " + std::to_string(command) + " on a " +
                               test::HostileKindName(kind);
      SCOPED_TRACE(what);
      ScopedRecordsWithoutViews records;
      platform::ScopedMessageBoxRecorder boxes;
      platform::ScopedFileDialogScript files;
      MainWindow window;
      test::MakeHostileFile(path, kind, content, maxBytes);
      files.Choose(path.string());
      {
        const test::HangGuard guard(what);
        window.Commands().Execute(command);
      }
      if (kind == HostileKind::kRegular) {
        EXPECT_TRUE(taken());
        EXPECT_TRUE(boxes.Records().empty());
        continue;
      }
      EXPECT_FALSE(taken());
      ASSERT_EQ(boxes.Records().size(), 1u);
      EXPECT_NE(boxes.Records()[0].text.find(path.string()), std::string::npos)
          << boxes.Records()[0].text;
      EXPECT_EQ(boxes.Records()[0].caption, "Error");
    }
  }

  fs::path dir_ = test::MakeTempDirectory();
};

TEST_F(HostileFilesWindowTest, OpenTakesASceneFileAndRefusesTheOthers) {
  Scene scene;
  auto *ball = new Sphere;
  ball->SetName("Ball");
  scene.World().Link(ball);
  std::string refusal;
  const std::vector<std::uint8_t> bytes = *SceneFileBytes(scene, refusal);
  RunOnEveryKind(kCmdOpen, "scene.tav", std::string(bytes.begin(), bytes.end()),
                 kMaxSceneFileBytes, [] {
                   return TheScene()->World().ChildCount() == 1 &&
                          TheScene()->World().Child(0)->GetName() == "Ball";
                 });
}

TEST_F(HostileFilesWindowTest, ImportTakesAMeshFileAndRefusesTheOthers) {
  RunOnEveryKind(kCmdImport, "mesh.raw", "0 0 0 1 0 0 0 1 0\n",
                 kMaxTriangleFileBytes,
                 [] { return TheScene()->World().ChildCount() == 1; });
}

// A cache entry that is no picture file never stops the editor: the preview
// is rendered anew instead (here by a program that is not there).
TEST_F(HostileFilesWindowTest, APreviewCacheEntryIsOnlyEverAPicture) {
  const fs::path library = dir_ / "mine.inc";
  const std::string block = "Brick_Red";
  const std::string definition = "texture { pigment { color rgb 1 } }";
  std::ofstream(library) << "#declare " << block << " = " << definition << "\n";
  const auto request = MakeTexturePreviewRequest(library, block, definition);
  ASSERT_TRUE(request);
  const std::optional<fs::path> cache = TexturePreviewCachePath(*request);
  ASSERT_TRUE(cache);
  fs::create_directories(cache->parent_path());
  QImage picture(kTexturePreviewSize, kTexturePreviewSize,
                 QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));

  for (const HostileKind kind : test::kHostileKinds) {
    const std::string what =
        std::string("the preview of a ") + test::HostileKindName(kind);
    SCOPED_TRACE(what);
    // Oversized: the picture with zeros after it, which a PNG reader
    // passes over.
    test::MakeHostileFile(*cache, kind, png.toStdString(),
                          kTexturePreviewReadRules.maxBytes);
    TexturePreview preview(nullptr, (dir_ / "no-povray").string(), true);
    {
      const test::HangGuard guard(what);
      preview.ShowBlock(library, block, definition);
    }
    EXPECT_EQ(preview.PictureSource() == TexturePreview::Source::Cache,
              kind == HostileKind::kRegular);
  }
}

} // namespace
} // namespace tav
