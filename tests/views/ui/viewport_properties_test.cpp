#include <gtest/gtest.h>

#include <vector>

#include "scene/box.h"
#include "scene/object_selection.h"
#include "views/object_properties.h"
#include "views/ui/viewing_area_fixture.h"

namespace tav::test {
namespace {

// The front view (slot 1) shows the box as the square (132, 90)-(172, 130);
// the properties dialog only notes which object it was opened on.
class ViewportPropertiesTest : public ViewingAreaTest {
protected:
  ViewportPropertiesTest() {
    state().InteractionMode = State::kSelectMode;
    state().PickKind = State::kPickObject;
    auto box = std::make_unique<Box>();
    box->Scale({40, 40, 40});
    box->Translate({-20, -20, -20});
    box_ = Add(std::move(box));
    previous_ = SetPropertiesDialogRunner([this](platform::WindowHandle) {
      opened.push_back(TheState().PropertiesObject);
    });
  }
  ~ViewportPropertiesTest() override {
    SetPropertiesDialogRunner(std::move(previous_));
  }

  // What a double click delivers: press, release, double click, release.
  void DoubleClick(QPoint at) {
    Click(window(1), at);
    Mouse(window(1), QEvent::MouseButtonDblClick, at, Qt::LeftButton,
          Qt::LeftButton);
    Release(window(1), at);
  }
  bool Selected() const {
    const ObjectSelection *selection = TheState().Selection();
    return selection && selection->Contains(box_);
  }

  Box *box_;
  std::vector<REAL_OBJECT *> opened;
  PropertiesDialogRunner previous_;
};

TEST_F(ViewportPropertiesTest, DoubleClickOnAnObjectOpensItsProperties) {
  DoubleClick({152, 90});
  EXPECT_EQ(opened, std::vector<REAL_OBJECT *>{box_});
  EXPECT_TRUE(Selected());

  // On the object already selected: its first click deselects it, the
  // second release selects it again and then the dialog opens.
  DoubleClick({152, 90});
  EXPECT_EQ(opened, (std::vector<REAL_OBJECT *>{box_, box_}));
  EXPECT_TRUE(Selected());
}

TEST_F(ViewportPropertiesTest, DoubleClickBesideObjectsOrInViewModeIsAClick) {
  DoubleClick({152, 110});
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Selected());
  state().InteractionMode = State::kViewMode;
  DoubleClick({152, 90});
  EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace tav::test
