#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

#include "manipulation/hotspot_window.h"
#include "platform/qt/widget_window.h"
#include "platform/window.h"

namespace tav {

// A hot-spot window on screen: a small transparent child of a viewport
// window, of one of the control-window classes, with that class's cursor.
// It paints nothing and hands its mouse input, in the viewport window's
// client pixels, to the hot-spot procedure.
class HotspotWidget : public QWidget,
                      public platform::Window,
                      public platform::qt::WidgetProvider {
  Q_OBJECT

public:
  HotspotWidget(std::string className, int childId, const HotspotTarget &target,
                QWidget *parent);

  std::string ClassName() const override { return className_; }
  std::string Title() const override { return className_; }
  QWidget *ProvidedWidget() const override {
    return const_cast<HotspotWidget *>(this);
  }

  int ChildId() const { return childId_; }
  const HotspotTarget &Target() const { return target_; }
  // The window no longer stands for a hot spot: input is ignored until it
  // is deleted.
  void Detach() { attached_ = false; }

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  // The event's point in the parent viewport window's client pixels.
  platform::Point ParentPixel(const QMouseEvent &event) const;

  std::string className_;
  int childId_;
  HotspotTarget target_;
  bool attached_ = true;
};

// What the manipulators keep of a hot-spot widget: moving it places the
// widget; destroying it hides the widget and deletes it once the event loop
// runs again, so that a window may go while it handles its own input.
class HotspotWidgetWindow : public HotspotWindow {
public:
  HotspotWidgetWindow(const HotspotTarget &target, HotspotWidget *widget);
  ~HotspotWidgetWindow() override;

  HotspotWidget *Widget() const { return widget_; }

protected:
  void Placed() override;

private:
  QPointer<HotspotWidget> widget_;
};

} // namespace tav
