#include <gtest/gtest.h>

#include "views/ui/viewing_area_fixture.h"

namespace tav::test {
namespace {

class ViewportDrawingTest : public ViewingAreaTest {
protected:
  ViewportDrawingTest() {
    settings().GridExtent = 100.0f;
    settings().GridSpacing = 20.0f;
  }

  // Runs of the grid colour along a pixel row of a window's picture.
  int GridRuns(int slot, int row) {
    const QImage &image = window(slot).Image();
    const QRgb grid = qRgb(200, 200, 200);
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool on = At(image, {x, row}) == grid;
      runs += on && !inside;
      inside = on;
    }
    return runs;
  }
};

TEST_F(ViewportDrawingTest, GridShowsNLinesEachWay) {
  // Extent 100, spacing 20: ten lines each way, from -100 up to 80. The
  // front view's row 120 is world y = -10, between two horizontal lines.
  window(1).RedrawNow();
  EXPECT_EQ(GridRuns(1, 120), 10);
  // The first line at x = -100 (pixel 52), none at +100 (pixel 252).
  EXPECT_EQ(At(window(1).Image(), {52, 120}), qRgb(200, 200, 200));
  EXPECT_EQ(At(window(1).Image(), {232, 120}), qRgb(200, 200, 200));
  EXPECT_EQ(At(window(1).Image(), {252, 120}), qRgb(255, 255, 255));

  state().GridOn = false;
  window(1).RedrawNow();
  EXPECT_EQ(GridRuns(1, 120), 0);
}

TEST_F(ViewportDrawingTest, ViewChangesShowTheGridOnlyWhenAsked) {
  state().InteractionMode = State::kViewMode;
  state().ViewSubMode = State::kPanView;
  const QPoint centre{152, 110};
  for (bool shown : {true, false}) {
    settings().ShowGridDuringChange = shown;
    Press(window(1), centre);
    Move(window(1), centre + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(GridRuns(1, 120), shown ? 10 : 0) << shown;
    Move(window(1), centre, Qt::LeftButton);
    Release(window(1), centre);
    window(1).RedrawNow(); // the repaint after the change
    EXPECT_EQ(GridRuns(1, 120), 10) << shown;
  }
}

} // namespace
} // namespace tav::test
