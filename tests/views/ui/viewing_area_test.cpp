#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "platform/qt/qt_menu.h"
#include "platform/window_class.h"
#include "views/scene_views.h"
#include "views/ui/viewing_area_fixture.h"
#include "views/ui/viewing_area_scene_views.h"
#include "views/ui/viewport_window_menu.h"

namespace tav::test {
namespace {

using ViewingAreaLayoutTest = ViewingAreaTest;

TEST_F(ViewingAreaLayoutTest, FourWindowsInSlotOrderBoundToTheirViews) {
  const QRect expected[] = {{0, 0, 310, 244},
                            {0, 244, 310, 244},
                            {310, 0, 310, 244},
                            {310, 244, 310, 244}};
  const char *titles[] = {"Top view", "Front view", "User view", "Right view"};
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(area().Frame(slot).geometry(), expected[slot]);
    EXPECT_EQ(view(slot).hwnd, &window(slot));
    EXPECT_EQ(view(slot).index, slot);
    EXPECT_EQ(window(slot).Title(), titles[slot]);
    EXPECT_EQ(window(slot).ClassName(), "Viewport");
    EXPECT_EQ(view(slot).ClientRect(),
              (platform::Rect{0, 0, kClientWidth, kClientHeight}));
    // The first size of a new view only records the rectangle.
    EXPECT_FLOAT_EQ(view(slot).GetZoom(), 1.0f);
  }
  EXPECT_EQ(platform::FindWindow("Viewing Area"), area().Handle());
  // The frame has its smallest size.
  area().resize(120, 120);
  EXPECT_EQ(area().Frame(3).size(), QSize(100, 100));
}

TEST_F(ViewingAreaLayoutTest, DoubleClickOnACaptionMaximisesAndRestores) {
  ViewportFrame &frame = area().Frame(2);
  const QPoint caption = frame.CaptionRect().center();
  auto doubleClick = [&] {
    Mouse(frame, QEvent::MouseButtonPress, caption, Qt::LeftButton,
          Qt::LeftButton);
    Mouse(frame, QEvent::MouseButtonRelease, caption, Qt::LeftButton,
          Qt::NoButton);
    Mouse(frame, QEvent::MouseButtonDblClick, caption, Qt::LeftButton,
          Qt::LeftButton);
    Mouse(frame, QEvent::MouseButtonRelease, caption, Qt::LeftButton,
          Qt::NoButton);
  };
  doubleClick();
  EXPECT_TRUE(view(2).maximised);
  EXPECT_EQ(frame.geometry(), QRect(0, 0, 620, 488));
  for (int slot : {0, 1, 3})
    EXPECT_FALSE(area().Frame(slot).isVisible()) << slot;
  // The view keeps its visible width: the zoom follows the wider window.
  EXPECT_FLOAT_EQ(view(2).GetZoom(), 614.0f / kClientWidth);

  // A resize keeps the maximised layout.
  area().resize(700, 500);
  EXPECT_EQ(frame.geometry(), QRect(0, 0, 700, 500));
  area().resize(620, 488);

  doubleClick();
  EXPECT_FALSE(view(2).maximised);
  EXPECT_EQ(frame.geometry(), QRect(310, 0, 310, 244));
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_TRUE(area().Frame(slot).isVisible()) << slot;
  EXPECT_NEAR(view(2).GetZoom(), 1.0f, 1e-6f);

  // The window-menu box does not toggle.
  const QPoint box = frame.MenuBoxRect().center();
  Mouse(frame, QEvent::MouseButtonDblClick, box, Qt::LeftButton,
        Qt::LeftButton);
  EXPECT_FALSE(view(2).maximised);
}

struct MenuLine {
  const char *text; // "-" for a separator
  bool enabled;
  bool popup;
};

TEST_F(ViewingAreaLayoutTest, WindowMenuListsTheViewCommands) {
  const MenuLine expected[] = {
      {"-", true, false},
      {"&Hidden surface", true, false},
      {"[Shaded &preview...]", false, false},
      {"-", true, false},
      {"&Top", true, false},
      {"&Bottom", true, false},
      {"&Right", true, false},
      {"&Left", true, false},
      {"&Front", true, false},
      {"&Back", true, false},
      {"&User", true, false},
      {"&Camera", false, true},
      {"&Spotlight", false, true},
      {"&Print...", true, false},
      {"To &Metafile...", true, false},
      {"&To Bitmap...", true, false},
  };
  const QList<QAction *> actions = window(0).WindowMenuWidget()->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const QAction *action = actions[static_cast<qsizetype>(i)];
    EXPECT_EQ(action->isSeparator(), std::string(expected[i].text) == "-");
    if (!action->isSeparator()) {
      EXPECT_EQ(action->text().toStdString(), expected[i].text);
    }
    EXPECT_EQ(action->isEnabled(), expected[i].enabled);
    EXPECT_EQ(action->menu() != nullptr, expected[i].popup);
  }
  platform::qt::QtMenu &menu = window(0).WindowMenu();
  EXPECT_EQ(menu.Popup(kCameraPopupPosition)->title().toStdString(), "&Camera");
  EXPECT_EQ(menu.Popup(kSpotlightPopupPosition)->title().toStdString(),
            "&Spotlight");
  EXPECT_EQ(menu.Action(kCmdFirstCamera)->text().toStdString(), "Camera #1");
  EXPECT_EQ(menu.Action(kCmdFirstSpotlight)->text().toStdString(), "&Light #1");
}

TEST_F(ViewingAreaLayoutTest, WindowsTakeTheBackgroundOfTheSettings) {
  area_.reset();
  settings().Background = platform::StockBrush::Black;
  area_ = std::make_unique<ViewingArea>();
  EXPECT_EQ(platform::ClassBackground("Viewport"), platform::StockBrush::Black);
  area_->resize(620, 488);
  area_->show();
  window(0).RedrawNow();
  EXPECT_EQ(At(window(0).Image(), {5, 5}), qRgb(0, 0, 0));
}

TEST_F(ViewingAreaLayoutTest, InstallsItsSceneViewsWhileItLives) {
  EXPECT_NE(dynamic_cast<ViewingAreaSceneViews *>(&TheSceneViews()), nullptr);
  area_.reset();
  EXPECT_EQ(dynamic_cast<ViewingAreaSceneViews *>(&TheSceneViews()), nullptr);
  // The views outlive their windows and forget them.
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(view(slot).hwnd, nullptr);
}

} // namespace
} // namespace tav::test
