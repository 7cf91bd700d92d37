/*
 * Lays out four viewport frames as a two by two grid, or one of them over the whole area, and
 * connects them to the view table and the scene. The constructor binds each window to its view,
 * projects the scene and installs the area's own SceneViews; the destructor detaches the windows
 * and puts the previous SceneViews back. Whether a view is maximised is stored in the view itself,
 * and LayOut reads it on each resize and toggle.
 */
#include "views/ui/viewing_area.h"

#include <array>

#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>

#include "scene/world.h"
#include "views/draw_scene.h"
#include "views/scene_views.h"
#include "views/ui/selection_hotspots.h"
#include "views/ui/viewing_area_scene_views.h"
#include "views/ui/viewport_frame.h"
#include "views/ui/viewport_mouse_state.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

ViewingArea::ViewingArea(QWidget *parent)
    : QWidget(parent), window_(this, std::string(kClassName)) {
  ViewportTable &views = Viewports();
  bool empty = true;
  for (int slot = 0; slot < kViewportSlots; ++slot)
    empty = empty && views.Get(slot) == nullptr;
  // Startup views are created only when all slots are empty, so a table that already has a view is
  // taken over as it is.
  if (empty)
    views.CreateStartupViews();

  std::array<Viewport *, kViewportSlots> shown{};
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    auto *frame = new ViewportFrame(slot, this);
    frame->onCaptionDoubleClick = [this, slot] { ToggleMaximised(slot); };
    frames_[static_cast<std::size_t>(slot)] = frame;
    ViewportWindow &window = frame->Client();
    // Binding comes first because the View() read on the next line feeds the projection below.
    window.BindView();
    shown[static_cast<std::size_t>(slot)] = window.View();
    paintGroup_.push_back(&window);
  }
  // The views only read the scene while they paint; when several are due
  // (a change the four show), they paint at once.
  for (platform::qt::BufferedWindow *window : paintGroup_)
    window->SetPaintGroup(&paintGroup_);
  if (World *root = SceneRoot())
    ProjectInViews(shown, *root);
  // Home fits the scene into the view under the cursor.
  auto *home = new QShortcut(QKeySequence(Qt::Key_Home), this);
  home->setContext(Qt::WindowShortcut);
  connect(home, &QShortcut::activated, this, [this] { FitSceneUnderCursor(); });
  auto sceneViews = std::make_unique<ViewingAreaSceneViews>();
  // Ownership passes to SetSceneViews, so this plain pointer is kept just to recognise the area's
  // own set in the destructor.
  installedSceneViews_ = sceneViews.get();
  previousSceneViews_ = SetSceneViews(std::move(sceneViews));
  LayOut();
}

ViewingArea::~ViewingArea() {
  // The windows go after the group.
  for (platform::qt::BufferedWindow *window : paintGroup_)
    window->SetPaintGroup(nullptr);
  // The views outlive their windows.
  for (ViewportFrame *frame : frames_) {
    Viewport *view = frame->Client().View();
    // The view's window is cleared only if it is still this one; a view bound to another window
    // since then keeps that.
    if (view && view->hwnd == &frame->Client())
      view->hwnd = nullptr;
  }
  // If another set has been installed in the meantime it stays, and the previous one is not put
  // back.
  if (&TheSceneViews() == installedSceneViews_)
    SetSceneViews(std::move(previousSceneViews_));
}

void ViewingArea::FitSceneUnderCursor() {
  ViewportWindow *hover = TheViewportMouse().hoverWindow;
  // The hovered window may be null or belong elsewhere, so it is used only after it matches one of
  // this area's frames.
  for (ViewportFrame *frame : frames_)
    if (&frame->Client() == hover && hover->isVisible())
      hover->FitScene();
}

ViewportWindow &ViewingArea::Window(int slot) const {
  return Frame(slot).Client();
}

ViewportFrame &ViewingArea::Frame(int slot) const {
  return *frames_.at(static_cast<std::size_t>(slot));
}

void ViewingArea::ToggleMaximised(int slot) {
  Viewport *view = Window(slot).View();
  if (!view)
    return;
  // A maximised view is being restored, so the other frames are shown again; otherwise they are
  // hidden.
  const bool restore = view->maximised;
  for (int other = 0; other < kViewportSlots; ++other) {
    if (other != slot)
      Frame(other).setVisible(restore);
  }
  // The flag must be set before LayOut, which chooses between the single view and the grid by it.
  view->maximised = !restore;
  LayOut();
}

void ViewingArea::LayOut() {
  const int w = width(), h = height();
  for (ViewportFrame *frame : frames_) {
    Viewport *view = frame->Client().View();
    // The first maximised view in slot order takes the whole area; the other frames keep their old
    // geometry until the grid returns.
    if (view && view->maximised) {
      frame->setGeometry(0, 0, w, h);
      TheSelectionHotspots().UpdateAllViews();
      return;
    }
  }
  // Whole-number halves give equal frames: a width of 801 makes two columns of 400 and leaves one
  // pixel free at the right.
  const int halfW = w / 2, halfH = h / 2;
  for (int i = 0; i < 2; ++i) {
    // Slots run down the columns: 0 is top left, 1 bottom left, 2 top right and 3 bottom right.
    for (int j = 0; j < 2; ++j)
      Frame(i * 2 + j).setGeometry(i * halfW, j * halfH, halfW, halfH);
  }
  TheSelectionHotspots().UpdateAllViews();
}

// Marks both the frame and its client window, since the frame's own update is a separate call from
// the client's Invalidate.
void ViewingArea::RepaintViews() {
  for (ViewportFrame *frame : frames_) {
    frame->update();
    frame->Client().Invalidate();
  }
}

void ViewingArea::RedrawViews() {
  platform::qt::BufferedWindow::RedrawTogether(paintGroup_);
}

void ViewingArea::SetScenePathSource(std::function<std::string()> source) {
  for (ViewportFrame *frame : frames_)
    frame->Client().scenePath = source;
}

void ViewingArea::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  LayOut();
}

} // namespace tav
