#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/modify_commands.h"
#include "app/object_library.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "document/work_space.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "scene/group.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"

namespace tav::test {

// A window that keeps the numbers of the messages it was sent.
class RecordingWindow : public platform::Window {
public:
  std::string ClassName() const override { return "Test"; }
  std::string Title() const override { return ""; }
  platform::LResult HandleMessage(unsigned message, platform::WParam,
                                  platform::LParam) override {
    messages.push_back(message);
    return 1;
  }
  int Count(unsigned message) const {
    return static_cast<int>(
        std::count(messages.begin(), messages.end(), message));
  }

  std::vector<unsigned> messages;
};

// Fresh program records with an empty library directory, the message boxes
// recorded, and the page's state (library, dialog requests) the commands
// work on.
class ModifyTest : public testing::Test {
protected:
  ModifyTest() {
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(
             records_.TheWorkSpace().LibraryDirectory(), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }
  ~ModifyTest() override {
    platform::DeliverPostedMessages();
    if (ObjectSelection *selection = State().Selection())
      selection->ClearSelection();
  }

  tav::State &State() { return records_.TheState(); }
  tav::World &World() { return records_.TheScene().World(); }
  std::filesystem::path LibraryDirectory() {
    return records_.TheWorkSpace().LibraryDirectory();
  }

  ModifyContext Context() {
    return {records_.TheScene(),
            State().Selection(),
            library_,
            libraryRequest_,
            colourRequest_,
            &page_,
            &mainWindow_,
            [this](const std::vector<std::string> &names) { list_ = names; }};
  }
  void Run(ModifyPage page, int id) {
    ModifyContext context = Context();
    ASSERT_TRUE(RunModifyCommand(page, id, context));
  }
  bool Enabled(ModifyPage page, int id) {
    const ModifyContext context = Context();
    return IsModifyButtonEnabled(page, id, ButtonContextOf(context));
  }

  // A sphere of the given radius around the point, linked under group (the
  // World when null).
  Sphere *AddSphere(std::string_view name, const Vector3 &at, float radius = 10,
                    GROUP *group = nullptr) {
    auto *sphere = new Sphere;
    sphere->SetName(name);
    sphere->Scale({radius, radius, radius});
    sphere->Translate(at);
    (group ? group : &World())->Link(sphere);
    return sphere;
  }
  void Select(std::initializer_list<REAL_OBJECT *> objects) {
    ObjectSelection &selection = State().EnsureSelection();
    selection.ClearSelection();
    for (REAL_OBJECT *object : objects)
      selection.Select(object);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto &record : boxes_.Records())
      texts.push_back(record.text);
    return texts;
  }

  ScopedRecordsWithoutViews records_;
  platform::ScopedMessageBoxRecorder boxes_;
  ObjectLibrary library_;
  platform::FileDialogRequest libraryRequest_;
  platform::ColourRequest colourRequest_;
  RecordingWindow page_;
  RecordingWindow mainWindow_;
  std::vector<std::string> list_;
};

// Every object of the tree under group is there once, its parent pointer
// names the group that holds it and its level is one more than the group's.
inline void ExpectTreeSound(GROUP &group,
                            std::vector<const REAL_OBJECT *> &seen) {
  for (REAL_OBJECT *child : group.Children()) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), child), 0)
        << child->GetName() << " is in the tree twice";
    seen.push_back(child);
    EXPECT_EQ(child->GetParent(), &group) << child->GetName();
    EXPECT_EQ(child->GetLevel(), group.GetLevel() + 1) << child->GetName();
    if (GROUP *inner = child->AsGroup())
      ExpectTreeSound(*inner, seen);
  }
}

inline std::vector<const REAL_OBJECT *> TreeObjects(GROUP &world) {
  std::vector<const REAL_OBJECT *> seen;
  ExpectTreeSound(world, seen);
  return seen;
}

} // namespace tav::test
