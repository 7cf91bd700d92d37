#pragma once

#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/mode_palette.h"
#include "app/ui/toolbox_window.h"
#include "manipulation/control.h"
#include "manipulation/hotspot_procedure.h"
#include "manipulation/ui/hotspot_widget.h"
#include "manipulation/ui/manipulator_windows.h"
#include "platform/dialog.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "views/picking.h"
#include "views/ui/viewing_area_fixture.h"

namespace tav::test {

// The viewing area with the manipulators' windows connected. Mouse input
// goes to the viewing area's top-level window at window-level positions, so
// that it reaches whichever child window lies under the pointer, as it does
// on screen. The top view is slot 0: world (x, z) lands on client pixel
// (152 + x, 110 - z).
class ManipulatorWindowTest : public ViewingAreaTest {
protected:
  static constexpr int kTop = 0;
  static constexpr int kFront = 1;

  ManipulatorWindowTest() {
    toolbox_.resize(110, 500);
    toolbox_.show();
    state().GridOn = false;
    TheHotspotDrag() = HotspotDragState{};
  }

  // A sphere of radius 20 around centre, linked and projected.
  Sphere *AddSphere(const Vector3 &centre = {}) {
    auto sphere = std::make_unique<Sphere>();
    sphere->Scale({20, 20, 20});
    sphere->Translate(centre);
    return Add(std::move(sphere));
  }

  // Selected as a pick selects it: translate and scale handles for the
  // first member.
  void Select(REAL_OBJECT *object) {
    SelectionChange change;
    change.select = {object};
    ApplySelectionChange(state().EnsureSelection(), change, Viewports());
  }

  // Clicks the mode palette's control check boxes until exactly the given
  // ones are checked; the palette first hears of the selection.
  void CheckBoxes(std::initializer_list<int> boxes) {
    platform::SendMessage(toolbox_.Handle(),
                          platform::AppMessages().selectionChanged);
    platform::Dialog *palette = toolbox_.Tools().Palette();
    for (int box = kFirstControlBox; box <= kLastControlBox; ++box) {
      const bool wanted =
          std::find(boxes.begin(), boxes.end(), box) != boxes.end();
      if (palette->IsButtonChecked(box) == wanted)
        continue;
      ASSERT_TRUE(palette->IsItemEnabled(box)) << box;
      QWidget *widget = ToolboxWindow::ItemWidget(palette, box);
      ASSERT_NE(widget, nullptr) << box;
      // Check boxes take clicks on their box and caption.
      QTest::mouseClick(widget, Qt::LeftButton, {},
                        QPoint(6, widget->height() / 2));
      ASSERT_EQ(palette->IsButtonChecked(box), wanted) << box;
    }
  }

  static MANIPULATOR &ManipulatorOf(REAL_OBJECT &object, int slot,
                                    std::size_t i = 0) {
    return ControlAt(object, slot)->Manipulator(i);
  }

  // The widget of hot spot i of the manipulator over the view in slot, or
  // null when it has none there.
  static HotspotWidget *Widget(const MANIPULATOR &m, int slot,
                               std::size_t i = 0) {
    const auto *window =
        dynamic_cast<const HotspotWidgetWindow *>(m.HotspotWindowOf(slot, i));
    return window ? window->Widget() : nullptr;
  }

  // Where a client pixel of the viewport window in slot lies in the
  // top-level window.
  QPoint InWindow(int slot, QPoint client) {
    return window(slot).mapTo(area_.get(), client);
  }
  QWindow *TopLevel() { return area_->windowHandle(); }

  // A left-button drag through client pixels of the view in slot: press at
  // the first, moves through the others, release at the last.
  void DragThrough(int slot, const std::vector<QPoint> &path) {
    QTest::mousePress(TopLevel(), Qt::LeftButton, {}, InWindow(slot, path[0]));
    for (std::size_t i = 1; i < path.size(); ++i)
      QTest::mouseMove(TopLevel(), InWindow(slot, path[i]));
    QTest::mouseRelease(TopLevel(), Qt::LeftButton, {},
                        InWindow(slot, path.back()));
  }

  // The client pixel at the centre of a hot-spot widget.
  static QPoint CentreOf(const HotspotWidget &widget) {
    return widget.geometry().center();
  }

  ManipulatorWindows manipulatorWindows_;
  // The toolbox with the mode palette, on a window of its own.
  ToolboxWindow toolbox_;
};

} // namespace tav::test
