#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/scene.h"
#include "persistence/scene_file.h"
#include "platform/message_box.h"
#include "scene/composite.h"
#include "scene/polyhedral.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Command(std::vector<std::string> args) {
  args.insert(args.begin(), "tav");
  std::vector<char *> argv;
  for (std::string &arg : args)
    argv.push_back(arg.data());
  std::ostringstream out, err;
  const int status =
      RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

class CommandLine : public testing::Test {
protected:
  CommandLine() : dir_(test::MakeTempDirectory()) {}
  ~CommandLine() override { fs::remove_all(dir_); }

  // A world with a composite holding a sphere, then a second sphere.
  fs::path SmallScene() {
    Scene scene;
    auto *group = new Composite;
    group->SetName("group");
    auto *inside = new Sphere;
    inside->SetName("inside");
    inside->Translate({1.0f, 2.0f, 3.0f});
    group->Link(inside);
    scene.World().Link(group);
    auto *after = new Sphere;
    after->SetName("after");
    after->SetHidden(true);
    scene.World().Link(after);
    const fs::path path = dir_ / "SMALL.TAV";
    EXPECT_TRUE(SaveSceneFile(scene, path));
    return path;
  }

  fs::path dir_;
};

TEST_F(CommandLine, OtherArgumentsStartTheWindows) {
  EXPECT_EQ(Command({}).status, -1);
  EXPECT_EQ(Command({"scene.tav"}).status, -1);
  EXPECT_EQ(Command({"--help"}).status, -1);
  for (const std::vector<std::string> &wrong :
       std::vector<std::vector<std::string>>{{"info"},
                                             {"info", "a", "b"},
                                             {"info", "--xml", "a"},
                                             {"import", "mesh.tri"},
                                             {"import", "-o", "out.tav"}}) {
    const Outcome run = Command(wrong);
    EXPECT_EQ(run.status, 2) << wrong[0];
    EXPECT_NE(run.err.find("usage: tav info"), std::string::npos);
  }
}

TEST_F(CommandLine, InfoPrintsTheTreeAsTextOrJson) {
  const std::string path = SmallScene().string();
  const Outcome text = Command({"info", path});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_NE(text.out.find("File name: \"UNNAMED.TAV\"\n"), std::string::npos);
  EXPECT_NE(text.out.find("Objects:\n"
                          "World \"Root\" texture \"shiny_red\" at (0, 0, 0)\n"
                          "  Composite \"group\" texture \"\" at (0, 0, 0)\n"
                          "    Sphere \"inside\" texture \"\" at (1, 2, 3)\n"
                          "  Sphere \"after\" texture \"\" hidden at (0, 0, "
                          "0)\n"),
            std::string::npos)
      << text.out;

  const Outcome json = Command({"info", "--json", path});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.front(), '{');
  EXPECT_EQ(json.out.substr(json.out.size() - 2), "}\n");
  EXPECT_NE(json.out.find("\"signatureValid\": true"), std::string::npos);
  EXPECT_NE(json.out.find("\"Name\": \"inside\""), std::string::npos);
}

TEST_F(CommandLine, ADamagedFileShowsWhatWasReadAndFails) {
  std::ifstream in(SmallScene(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Cut inside the second sphere.
  const fs::path cut = dir_ / "CUT.TAV";
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 40);
  const Outcome run = Command({"info", cut.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tav: Error: The scene file CUT.TAV is damaged; only "
                     "the objects before the damage were read.\n");
  EXPECT_NE(run.out.find("\"inside\""), std::string::npos);
  EXPECT_EQ(run.out.find("\"after\""), std::string::npos);

  const Outcome missing = Command({"info", (dir_ / "NONE.TAV").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Could not open this file"), std::string::npos);

  const fs::path text = dir_ / "TEXT.TAV";
  std::ofstream(text) << "not a scene\n";
  const Outcome foreign = Command({"info", "--json", text.string()});
  EXPECT_EQ(foreign.status, 1);
  EXPECT_NE(foreign.out.find("\"signatureValid\": false"), std::string::npos);
  EXPECT_NE(foreign.err.find("is not a scene file"), std::string::npos);
}

TEST_F(CommandLine, ImportMakesASceneOfTheMesh) {
  const fs::path mesh = dir_ / "two.tri";
  std::ofstream(mesh) << "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 2 0 1 0\n";
  const fs::path out = dir_ / "MESH.TAV";
  const Outcome run = Command({"import", mesh.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  platform::ScopedMessageBoxRecorder boxes;
  std::optional<SceneLoadResult> loaded = LoadSceneFile(out);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->problem, SceneReadProblem::kNone);
  EXPECT_EQ(loaded->scene->FileName, "MESH.TAV");
  World &world = loaded->scene->World();
  ASSERT_EQ(world.ChildCount(), 1u);
  Polyhedral *polyhedral = world.Child(0)->AsPolyhedral();
  ASSERT_NE(polyhedral, nullptr);
  EXPECT_EQ(polyhedral->GetName(), "two.tri");
  EXPECT_EQ(polyhedral->MeshFile(), "two.tri");
  EXPECT_EQ(polyhedral->GetLevel(), 2);
  ASSERT_NE(polyhedral->GetRepresentation(), nullptr);
  EXPECT_EQ(polyhedral->GetRepresentation()->VertexCount(), 4u);

  const Outcome missing =
      Command({"import", (dir_ / "none.tri").string(), "-o", out.string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Could not open this file"), std::string::npos);
  // A line that is no triangle is reported, and the command fails.
  const fs::path broken = dir_ / "broken.tri";
  std::ofstream(broken) << "0 0 0 1 0 0 0 1 0\nnot a triangle\n";
  const Outcome partial =
      Command({"import", broken.string(), "-o", out.string()});
  EXPECT_EQ(partial.status, 1);
  EXPECT_NE(partial.err.find("Could not read triangle 2"), std::string::npos)
      << partial.err;
}

} // namespace
} // namespace tav
