#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_commands.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "geometry/matrix_builders.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/parallel_views.h"
#include "views/picking.h"
#include "views/scoped_records_without_views.h"
#include "views/selection_finder.h"
#include "views/test_shapes.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using test::TestShape;

// Every item exists and is enabled.
class OpenMenu : public platform::Menu {
public:
  bool CheckItem(int, bool) override { return true; }
  bool EnableItem(int, bool) override { return true; }
  bool IsItemChecked(int) const override { return false; }
  bool IsItemEnabled(int) const override { return true; }
  bool EnablePopup(int, bool) override { return true; }
  bool IsPopupEnabled(int) const override { return true; }
  int PopupItemCount(int) const override { return 0; }
  bool AppendItem(int, std::string_view, int) override { return true; }
  bool RemoveItem(int) override { return true; }
};

class SilentWindow : public platform::Window {
public:
  std::string ClassName() const override { return "Test"; }
  std::string Title() const override { return ""; }
};

class Host : public MainWindowHost {
public:
  platform::WindowHandle Window() override { return &window; }
  platform::Menu &Menu() override { return menu; }
  platform::MessageTarget *MessageBar() override { return nullptr; }
  platform::MessageTarget *Toolbox() override { return nullptr; }
  void SetTitle(const std::string &) override {}
  void Close() override {}
  void TakeFocus() override {}
  void RepaintViewingArea() override {}

  SilentWindow window;
  OpenMenu menu;
};

// The world holds an outer group with a square and an inner group, which
// holds a square of its own, seen from the front. A parent-mode fence across
// both squares finds both groups.
class NestedGroupFenceTest : public testing::Test {
protected:
  NestedGroupFenceTest() {
    view_ = static_cast<FrontView *>(
        views_.Replace(1, std::make_unique<FrontView>()));
    view_->SetClientRect({0, 0, 200, 100});
    World &world = records_.TheScene().World();
    world.Link(outer_);
    outer_->Link(outerSquare_);
    outer_->Link(inner_);
    inner_->Link(innerSquare_);
  }
  ~NestedGroupFenceTest() override { platform::DeliverPostedMessages(); }

  // Across the squares' edges at y = 5, from x = -10 to 40 (view pixels
  // from the centre at (100, 50)).
  void Fence() {
    records_.TheState().PickKind = State::kPickParent;
    PickObjects(finder_, *view_, records_.TheScene().World(), {90, 45},
                {140, 44}, true, views_, {});
  }

  ScopedRecordsWithoutViews records_;
  platform::ScopedMessageBoxRecorder boxes_;
  ViewportTable views_;
  FrontView *view_ = nullptr;
  SELECTION_FINDER finder_;
  Composite *outer_ = new Composite;
  Composite *inner_ = new Composite;
  TestShape *outerSquare_ =
      new TestShape(BoundingBox{{0, 0, 10}, {10, 10, 20}});
  TestShape *innerSquare_ =
      new TestShape(BoundingBox{{20, 0, 10}, {30, 10, 20}});
  Host host_;
  MainCommands commands_{host_};
};

TEST_F(NestedGroupFenceTest, SelectsTheOuterGroupAloneSoCommandsActOnce) {
  Fence();
  ObjectSelection *selection = records_.TheState().Selection();
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(selection->ChildCount(), 1u);
  EXPECT_EQ(selection->Child(0), outer_);

  // Mirror in the XY plane flips the inner square once.
  records_.TheState().WorkingPlaneAxis = 0;
  commands_.Mirror();
  EXPECT_FLOAT_EQ(innerSquare_->MaxExtent().max.z, -10.0f);
  EXPECT_FLOAT_EQ(outerSquare_->MaxExtent().max.z, -10.0f);

  // Reset LCS resets the outer group's own frame only.
  const Matrix4 innerFrame = inner_->GetLcs();
  boxes_.Answer(platform::IdYes);
  commands_.ResetLcs();
  EXPECT_EQ(inner_->GetLcs(), innerFrame);

  // Delete takes the outer group with everything in it, once.
  boxes_.Answer(platform::IdYes);
  commands_.Delete();
  EXPECT_EQ(records_.TheScene().World().ChildCount(), 0u);
  EXPECT_EQ(records_.TheState().Selection(), nullptr);
}

} // namespace
} // namespace tav
