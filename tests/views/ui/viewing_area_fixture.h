#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window_classes.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "geometry/vector3.h"
#include "platform/cursor.h"
#include "platform/registered_messages.h"
#include "platform/window.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewport_frame.h"
#include "views/ui/viewport_mouse_state.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav::test {

// Keeps the messages it receives; registered under a class name so that
// the viewport windows find it (as the message bar, for instance).
class MessageLog : public platform::Window {
public:
  struct Message {
    unsigned message;
    platform::WParam wParam;
    Vector3 point; // the Vector3 lParam of coordinate and point messages
    platform::LParam lParam;
  };

  explicit MessageLog(std::string className)
      : className_(std::move(className)) {
    platform::RegisterWindow(this);
  }
  std::string ClassName() const override { return className_; }
  std::string Title() const override { return ""; }
  platform::LResult HandleMessage(unsigned message, platform::WParam wParam,
                                  platform::LParam lParam) override {
    const auto &m = platform::AppMessages();
    Vector3 point;
    if ((message == m.mbarSetCoord || message == m.vectorFound) && lParam)
      point = *platform::FromLParam<const Vector3>(lParam);
    received.push_back({message, wParam, point, lParam});
    return 0;
  }
  std::vector<Message> Of(unsigned message) const {
    std::vector<Message> found;
    for (const Message &m : received)
      if (m.message == message)
        found.push_back(m);
    return found;
  }

  std::vector<Message> received;

private:
  std::string className_;
};

// Keeps the capture's bookkeeping without grabbing the mouse, which the
// offscreen platform cannot do.
class QuietCursorHandler : public platform::CursorHandler {
public:
  void ShowWait(bool) override {}
  void Capture(platform::WindowHandle) override {}
};

// A viewing area of 620 x 488 pixels on screen (offscreen), with fresh
// records, fresh start-up views and a message bar that logs. Each viewport
// frame is 310 x 244, so each client area is 304 x 220 with its centre at
// (152, 110).
class ViewingAreaTest : public testing::Test {
protected:
  static constexpr int kClientWidth = 304;
  static constexpr int kClientHeight = 220;

  ViewingAreaTest()
      : previousCursorHandler_(platform::SetCursorHandler(
            std::make_unique<QuietCursorHandler>())) {
    RegisterProgramWindowClasses();
    Viewports().Clear();
    Viewports().CreateStartupViews();
    TheViewportMouse() = ViewportMouseState{};
    area_ = std::make_unique<ViewingArea>();
    area_->resize(620, 488);
    area_->show();
    QCoreApplication::sendPostedEvents();
  }
  ~ViewingAreaTest() override {
    area_.reset();
    Viewports().Clear();
    platform::DeliverPostedMessages();
    platform::SetCursorHandler(std::move(previousCursorHandler_));
  }

  ViewingArea &area() { return *area_; }
  ViewportWindow &window(int slot) { return area_->Window(slot); }
  Viewport &view(int slot) { return *Viewports().Get(slot); }
  Scene &scene() { return records_.TheScene(); }
  World &world() { return records_.TheScene().World(); }
  State &state() { return records_.TheState(); }
  Settings &settings() { return records_.TheSettings(); }

  // Links the object under the world and projects it into every view.
  template <typename T> T *Add(std::unique_ptr<T> object) {
    T *raw = object.release();
    world().Link(raw);
    for (int slot = 0; slot < kViewportSlots; ++slot)
      raw->Draw(view(slot), kStaticDetailLevel);
    return raw;
  }

  static void Mouse(QWidget &widget, QEvent::Type type, QPoint at,
                    Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
  static void Press(QWidget &w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, at, b, b);
  }
  static void Move(QWidget &w, QPoint at, Qt::MouseButtons held) {
    Mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
  }
  static void Release(QWidget &w, QPoint at,
                      Qt::MouseButton b = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
  }
  // Press, moves through every point, release at the last one.
  static void Drag(QWidget &w, std::vector<QPoint> path,
                   Qt::MouseButton b = Qt::LeftButton) {
    Press(w, path.front(), b);
    for (std::size_t i = 1; i < path.size(); ++i)
      Move(w, path[i], b);
    Release(w, path.back(), b);
  }
  static void Click(QWidget &w, QPoint at) { Drag(w, {at, at}); }

  // The client pixel where a world point of a view lands.
  static QPoint PixelOf(Viewport &v, const Vector3 &p) {
    const ViewPoint q = v.Project(p);
    return {v.Centre().x + static_cast<int>(q.x),
            v.Centre().y - static_cast<int>(q.y)};
  }

  static QRgb At(const QImage &image, QPoint p) {
    return image.pixel(p) | 0xFF000000u;
  }

  static constexpr DetailLevel kStaticDetailLevel{DetailLevel::kFull, 1};

  std::unique_ptr<platform::CursorHandler> previousCursorHandler_;
  ScopedRecordsWithoutViews records_;
  MessageLog messageBar_{"MessageBar"};
  std::unique_ptr<ViewingArea> area_;
};

} // namespace tav::test
