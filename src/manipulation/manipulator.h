#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"
#include "manipulation/hotspot_window.h"
#include "representation/canvas.h"
#include "representation/detail_level.h"

namespace tav {

namespace platform {
class DeviceContext;
}

class B_REP;
class CONTROL;
class Viewport;

// What UpdateHotspots does with the shown flag.
enum HotspotShow : int {
  kShowHotspots = 0,
  kHideHotspots = 1,
  kKeepHotspots = 2,
};

// The visible, grabbable handle of a control: a few shape representations
// drawn like scene geometry and a few hot spots, world points the user can
// grab. For every parallel view in which it is usable it keeps one hot-spot
// window per hot spot over the view's window. While dragging it turns
// cursor positions on its drag plane into operations of its control.
class MANIPULATOR {
public:
  MANIPULATOR(const MANIPULATOR &) = delete;
  MANIPULATOR &operator=(const MANIPULATOR &) = delete;
  virtual ~MANIPULATOR();

  // Makes the shape representations (their number and kind).
  virtual void BuildShape() {}
  virtual void SetPosition(const Vector3 &) {}
  virtual void SetRingAxis(const Vector3 &) {}
  virtual void SetSize(float) {}
  virtual void SetAxis(const Vector3 &) {}
  // Places the representations and hot spots from the manipulator's fields.
  virtual void UpdateShape() {}
  // The normal of the plane the cursor moves on while dragging in view; the
  // working plane's normal unless a class knows better.
  virtual Vector3 GetDragPlaneNormal(Viewport &view);
  // A non-zero vector when the manipulator can be dragged in view.
  virtual Vector3 GetUsableDirection(Viewport &view);
  // Changes the object through the control for the world drag point p.
  virtual void DragTo(const Vector3 &p);

  // The shapes are built on first use, then UpdateShape.
  void Reshape();

  // One window per hot spot over the view's window; parallel views only.
  void CreateHotspotWindows(Viewport &view);
  void DestroyHotspotWindows(int slot);
  // Shows (kShowHotspots), hides (kHideHotspots) or keeps the shown flag,
  // then makes the windows in view match it and the usable direction, and
  // moves them onto the projected hot spots. Camera views are left alone.
  void UpdateHotspots(Viewport &view, int show);
  void SetShown(bool shown) { shown_ = shown; }

  // Changes of the hot spots and representations together.
  void Translate(const Vector3 &offset);
  void Scale(const Vector3 &factors);
  void Transform(const Matrix4 &m);

  void BeginDrag(const Vector3 &p);
  // Projects the representations into the canvas's cache.
  void Project(CANVAS &canvas);
  // Draws the shape while shown: XOR in mode 2, the erase colour in mode 1,
  // otherwise the colour that stands out from the window background.
  void Draw(CANVAS &canvas, platform::DeviceContext *dc, DrawMode mode,
            int width);

  CONTROL &Control() const { return control_; }
  bool IsShown() const { return shown_; }
  bool IsActiveIn(int slot) const;
  std::size_t HotspotCount() const { return hotspots_.size(); }
  const Vector3 &Hotspot(std::size_t i) const { return hotspots_.at(i); }
  // The window of hot spot i over the view in slot, or null.
  const HotspotWindow *HotspotWindowOf(int slot, std::size_t i) const;
  std::span<const std::unique_ptr<B_REP>> Representations() const {
    return representations_;
  }
  const Vector3 &DragStart() const { return dragStart_; }
  const Vector3 &DragPrevious() const { return dragPrevious_; }

protected:
  MANIPULATOR(CONTROL &control, std::size_t hotspotCount);

  CONTROL &control_;
  bool shown_ = false;
  std::array<bool, kViewportSlots> activeInView_{};
  std::vector<std::unique_ptr<B_REP>> representations_;
  std::vector<Vector3> hotspots_;
  std::array<std::vector<std::unique_ptr<HotspotWindow>>, kViewportSlots>
      hotspotWindows_;
  Vector3 dragStart_;
  Vector3 dragPrevious_;

private:
  bool built_ = false;
};

} // namespace tav
