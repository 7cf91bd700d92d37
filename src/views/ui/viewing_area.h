#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/buffered_window.h"
#include "platform/qt/widget_window.h"
#include "representation/canvas.h"

namespace tav {

class SceneViews;
class ViewportFrame;
class ViewportWindow;

// The viewing area (window class "Viewing Area"): the four viewport windows
// in a 2 x 2 grid, slot 0 top left, 1 bottom left, 2 top right, 3 bottom
// right, or the maximised one alone over the whole area. When it is created
// the views of the viewport table (the start-up views when the table is
// empty) are bound to their windows and projected, and it installs the
// scene views through which the main window's commands draw; both are
// undone when it goes.
class ViewingArea : public QWidget {
  Q_OBJECT

public:
  static constexpr std::string_view kClassName = "Viewing Area";

  explicit ViewingArea(QWidget *parent = nullptr);
  ~ViewingArea() override;

  platform::WindowHandle Handle() { return &window_; }
  ViewportWindow &Window(int slot) const;
  ViewportFrame &Frame(int slot) const;

  // Double click on a caption: the view of the slot fills the area, or the
  // 2 x 2 grid comes back when it did.
  void ToggleMaximised(int slot);
  // Places the windows for the current size.
  void LayOut();
  // Every view is painted anew (a changed background, the grid switched).
  void RepaintViews();
  // The four views drawn now, at once (BufferedWindow::RedrawTogether).
  void RedrawViews();
  // Home: the view under the cursor shows the whole scene.
  void FitSceneUnderCursor();

  // Where the print command finds the scene file's path (for the PDF it
  // writes when there is no printer).
  void SetScenePathSource(std::function<std::string()> source);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  platform::qt::WidgetWindow window_;
  std::array<ViewportFrame *, kViewportSlots> frames_{};
  // The four views paint together (see BufferedWindow::SetPaintGroup).
  std::vector<platform::qt::BufferedWindow *> paintGroup_;
  std::unique_ptr<SceneViews> previousSceneViews_;
  SceneViews *installedSceneViews_ = nullptr;
};

} // namespace tav
