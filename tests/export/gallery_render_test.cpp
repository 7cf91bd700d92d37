#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "document/renderer_defaults.h"
#include "export/export_commands.h"
#include "golden_scene.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The gallery holds an object of every class a user can create: POV-Ray
// renders it as "tav render" does, without a warning and without an export
// note, so the POV-Ray text of every class is clean. A new class joins the
// gallery and so this test.
TEST(GalleryRenderTest, PovRayRendersTheGalleryWithoutAWarning) {
  const char *path = std::getenv("PATH");
  if (FindOnPath("povray", path ? path : "").empty())
    GTEST_SKIP() << "povray is not installed";
  const fs::path gallery =
      fs::path(__FILE__).parent_path() / "../../examples/gallery.tav";
  const fs::path root = test::MakeTempDirectory();
  const fs::path image = root / "gallery.png";
  const std::vector<std::string> words = {
      gallery.string(), "-o", image.string(), "-w", "160", "-h", "120"};
  std::ostringstream out, err;
  EXPECT_EQ(RunRenderCommand(words, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), image.string() + "\n");
  if (fs::exists(image))
    EXPECT_EQ(test::ReadBytes(image).substr(1, 3), "PNG");
  else
    ADD_FAILURE() << "no image";
  fs::remove_all(root);
}

} // namespace
} // namespace tav
