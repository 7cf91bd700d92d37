#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/starter_library.h"
#include "modify_fixture.h"
#include "persistence/scene_file.h"
#include "platform/file_dialog.h"
#include "platform/safe_write.h"
#include "scene/composite.h"
#include "scene/object_cast.h"
#include "scene/omni_light.h"
#include "scene/solid_union.h"

namespace tav {
namespace {

namespace b = modify_button;
namespace fs = std::filesystem;
using test::ModifyTest;

std::string ReadFile(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LibraryTest : public ModifyTest {
protected:
  // "lib..." with the dialog answered by the path.
  void ChooseLibrary(const fs::path &path) {
    dialog_.Choose(path.string());
    Run(ModifyPage::GroupCreate, b::kLibrary);
    platform::DeliverPostedMessages();
  }
  // A library file of the named spheres.
  fs::path WriteLibrary(std::string_view fileName,
                        std::initializer_list<const char *> names) {
    Scene library;
    library.FileName = fileName;
    for (const char *name : names) {
      auto *sphere = new Sphere;
      sphere->SetName(name);
      library.World().Link(sphere);
    }
    const fs::path path = LibraryDirectory() / fileName;
    EXPECT_TRUE(SaveSceneFile(library, path));
    return path;
  }

  platform::ScopedFileDialogScript dialog_;
};

TEST_F(LibraryTest, ANewUserFindsTheStarterLibrary) {
  ChooseLibrary(LibraryDirectory() / "starter.tav");
  ASSERT_EQ(dialog_.Records().size(), 1u);
  const platform::FileDialogRequest &asked = dialog_.Records()[0].request;
  EXPECT_EQ(dialog_.Records()[0].kind, platform::FileDialogKind::Open);
  EXPECT_EQ(fs::path(asked.initialDirectory), LibraryDirectory().parent_path());
  EXPECT_EQ(asked.fileName, "");
  EXPECT_EQ(asked.owner, &page_);
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].pattern, "*.tav");

  EXPECT_EQ(list_, (std::vector<std::string>{"Table", "Lamp", "Pawn"}));
  EXPECT_EQ(page_.Count(platform::AppMessages().selectionChanged), 1);
  EXPECT_TRUE(boxes_.Records().empty());
  // The lamp brings its light, the pawn is a CSG union.
  GROUP *lamp = library_.Entry(1)->AsGroup();
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(std::any_of(lamp->Children().begin(), lamp->Children().end(),
                          [](REAL_OBJECT *c) { return c->AsLight(); }));
  EXPECT_NE(ObjectAs<SolidUnion>(*library_.Entry(2)), nullptr);
  EXPECT_EQ(library_.Entry(3), nullptr);

  // "put" follows: enabled with a selection now that a library is loaded.
  Select({AddSphere("S", {0, 0, 0})});
  EXPECT_TRUE(Enabled(ModifyPage::GroupCreate, b::kPut));
}

TEST_F(LibraryTest, TheStarterLibraryNeverReplacesTheUsersOwn) {
  const fs::path own = WriteLibrary("MINE.TAV", {"Mine"});
  dialog_.Cancel();
  Run(ModifyPage::GroupCreate, b::kLibrary);
  EXPECT_FALSE(fs::exists(LibraryDirectory() / "starter.tav"));
  EXPECT_FALSE(library_.Loaded());
  EXPECT_TRUE(list_.empty());

  // Nor a starter library the user changed.
  fs::remove(own);
  ASSERT_TRUE(InstallStarterLibrary(LibraryDirectory()));
  const fs::path starter = LibraryDirectory() / "starter.tav";
  std::ofstream(starter, std::ios::binary | std::ios::app) << "x";
  const std::string changed = ReadFile(starter);
  ASSERT_TRUE(InstallStarterLibrary(LibraryDirectory()));
  EXPECT_EQ(ReadFile(starter), changed);
}

// The shipped file is what the program installs.
TEST(StarterLibraryTest, TheShippedFileIsTheBuiltInLibrary) {
  const fs::path shipped =
      fs::path(__FILE__).parent_path() / "../../share/library/starter.tav";
  std::string refusal;
  const auto bytes = SceneFileBytes(*MakeStarterLibrary(), refusal);
  ASSERT_TRUE(bytes) << refusal;
  EXPECT_EQ(ReadFile(shipped), std::string(bytes->begin(), bytes->end()))
      << "run examples/make_library share/library/starter.tav";
}

TEST_F(LibraryTest, PutWritesTheSelectionIntoTheLibraryFile) {
  const fs::path path = WriteLibrary("furniture.tav", {"Chair"});
  ChooseLibrary(path);
  auto *group = new Composite;
  group->SetName("Two balls");
  World().Link(group);
  AddSphere("Left", {-10, 0, 0}, 5, group);
  AddSphere("Right", {10, 0, 0}, 5, group);
  Sphere *ball = AddSphere("Ball", {0, 0, 0});
  Select({group, ball});
  Run(ModifyPage::GroupCreate, b::kPut);
  const std::vector<std::string> names{"Chair", "Two balls", "Ball"};
  EXPECT_EQ(list_, names);
  EXPECT_TRUE(boxes_.Records().empty());
  // The scene keeps its objects; the library holds copies.
  EXPECT_EQ(group->GetParent(), &World());
  EXPECT_NE(library_.Entry(1), group);

  // Read back as a new user of the library would.
  ObjectLibrary again;
  ASSERT_TRUE(again.Load(path, "furniture.tav", nullptr));
  EXPECT_EQ(again.EntryNames(), names);
  GROUP *copy = again.Entry(1)->AsGroup();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->ChildCount(), 2u);
  EXPECT_EQ(copy->Child(1)->GetName(), "Right");
  EXPECT_FLOAT_EQ(copy->Child(1)->GetLocation().x, 10.0f);
}

TEST_F(LibraryTest, AFailedPutSaysSoAndLeavesTheFileWhole) {
  const fs::path path = WriteLibrary("full.tav", {"Old"});
  ChooseLibrary(path);
  const std::string before = ReadFile(path);
  Select({AddSphere("New", {0, 0, 0})});
  {
    platform::ScopedWriteFault full(ENOSPC, 16);
    Run(ModifyPage::GroupCreate, b::kPut);
  }
  EXPECT_EQ(ReadFile(path), before);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].text,
            "Could not write this file: " + path.string() +
                "\n\rNo space left on device");
  EXPECT_EQ(boxes_.Records()[0].caption, "Error");
  // The copy stays in the library, so the next "put" writes it too.
  EXPECT_EQ(list_, (std::vector<std::string>{"Old", "New"}));
  Run(ModifyPage::GroupCreate, b::kPut);
  ObjectLibrary again;
  ASSERT_TRUE(again.Load(path, "full.tav", nullptr));
  EXPECT_EQ(again.EntryNames(),
            (std::vector<std::string>{"Old", "New", "New"}));
}

TEST_F(LibraryTest, AFileThatCannotBeReadKeepsThePreviousLibrary) {
  ChooseLibrary(WriteLibrary("first.tav", {"First"}));
  const fs::path missing = LibraryDirectory() / "missing.tav";
  const fs::path foreign = LibraryDirectory() / "notes.tav";
  std::ofstream(foreign) << "no scene file";
  list_.clear();
  ChooseLibrary(missing);
  ChooseLibrary(foreign);
  dialog_.Cancel();
  Run(ModifyPage::GroupCreate, b::kLibrary);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Could not open this file: " + missing.string() +
                                "\n\rNo such file or directory",
                            foreign.string() + " is not a TAV scene file."}));
  EXPECT_EQ(boxes_.Records()[0].caption, "Error");
  EXPECT_EQ(library_.EntryNames(), (std::vector<std::string>{"First"}));
  EXPECT_TRUE(list_.empty());
  EXPECT_EQ(ReadFile(foreign), "no scene file");
}

// A library damaged after its first entries gives those entries, and "put"
// never writes the file: the entries after the damage would be gone.
TEST_F(LibraryTest, ADamagedLibraryIsReadOnlyAndItsBytesStay) {
  const fs::path path =
      WriteLibrary("damaged.tav", {"First", "Second", "Third"});
  std::string bytes = ReadFile(path);
  bytes.resize(bytes.size() - 8); // the last entry cut short
  ASSERT_TRUE(platform::SafeWrite(path, bytes));
  ChooseLibrary(path);
  ASSERT_TRUE(library_.Loaded());
  EXPECT_TRUE(library_.ReadOnly());
  EXPECT_EQ(list_, (std::vector<std::string>{"First", "Second"}));
  // The reader has said that the file is damaged.
  ASSERT_EQ(boxes_.Records().size(), 1u);
  boxes_->records.clear();

  Select({AddSphere("New", {0, 0, 0})});
  Run(ModifyPage::GroupCreate, b::kPut);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "The library " + path.string() +
                " was read only up to its damage, so nothing is put into it: "
                "writing it would lose the rest of the file."}));
  EXPECT_EQ(boxes_.Records()[0].caption, "Error");
  EXPECT_EQ(list_, (std::vector<std::string>{"First", "Second"}));

  // A whole library chosen afterwards takes objects again.
  ChooseLibrary(WriteLibrary("whole.tav", {"One"}));
  EXPECT_FALSE(library_.ReadOnly());
  Run(ModifyPage::GroupCreate, b::kPut);
  EXPECT_EQ(list_, (std::vector<std::string>{"One", "New"}));
}

// The name a scene file stores is not where its library is written: the
// file may have been renamed or made elsewhere.
TEST_F(LibraryTest, PutWritesBackToTheFileTheLibraryCameFrom) {
  Scene made;
  made.FileName = "../escaped.tav";
  made.World().Link(new Sphere);
  const fs::path path = LibraryDirectory() / "renamed.tav";
  ASSERT_TRUE(SaveSceneFile(made, path));
  ChooseLibrary(path);
  Select({AddSphere("Put", {0, 0, 0})});
  Run(ModifyPage::GroupCreate, b::kPut);
  EXPECT_FALSE(fs::exists(LibraryDirectory().parent_path().parent_path() /
                          "escaped.tav"));
  EXPECT_FALSE(fs::exists(LibraryDirectory() / "escaped.tav"));
  ObjectLibrary again;
  ASSERT_TRUE(again.Load(path, "renamed.tav", nullptr));
  EXPECT_EQ(again.EntryNames().back(), "Put");
}

} // namespace
} // namespace tav
