#include "manipulation/manipulator.h"

#include <cmath>

#include "geometry/matrix4.h"
#include "geometry/plane_geometry.h"
#include "manipulation/control.h"
#include "manipulation/manipulator_inputs.h"
#include "platform/device_context.h"
#include "representation/b_rep.h"
#include "scene/base3d.h"
#include "scene/scene_context.h"
#include "views/view_inputs.h"
#include "views/viewport.h"

namespace tav {

namespace {

constexpr DetailLevel kFullShape{DetailLevel::kFull, 1};

// Handles are drawn in black on the white background; on the black one
// black would not show, so they take white there.
platform::ColorRef HandleColour() {
  return DisplaySettings().background == ObjectDisplaySettings::kBlackBackground
             ? platform::Rgb(255, 255, 255)
             : platform::Rgb(0, 0, 0);
}

} // namespace

MANIPULATOR::MANIPULATOR(CONTROL &control, std::size_t hotspotCount)
    : control_(control), hotspots_(hotspotCount) {}

MANIPULATOR::~MANIPULATOR() = default;

Vector3 MANIPULATOR::GetDragPlaneNormal(Viewport &) {
  return PlaneNormal(CurrentWorkingPlane().axis);
}

Vector3 MANIPULATOR::GetUsableDirection(Viewport &) { return {}; }

void MANIPULATOR::DragTo(const Vector3 &) {}

void MANIPULATOR::Reshape() {
  if (!built_) {
    BuildShape();
    built_ = true;
  }
  UpdateShape();
}

void MANIPULATOR::CreateHotspotWindows(Viewport &view) {
  if (!view.IsOrthogonal() || !IsViewportSlot(view.index))
    return;
  auto &windows = hotspotWindows_[static_cast<std::size_t>(view.index)];
  windows.clear();
  const HotspotTarget target{
      view.index,
      control_.Object() ? control_.Object()->AsRealObject() : nullptr, this};
  for (std::size_t i = 0; i < hotspots_.size(); ++i)
    windows.push_back(CreateHotspotWindow(control_.GetHotspotClass(),
                                          static_cast<int>(i), view, target));
}

void MANIPULATOR::DestroyHotspotWindows(int slot) {
  if (!IsViewportSlot(slot))
    return;
  hotspotWindows_[static_cast<std::size_t>(slot)].clear();
  activeInView_[static_cast<std::size_t>(slot)] = false;
}

void MANIPULATOR::UpdateHotspots(Viewport &view, int show) {
  if (show == kShowHotspots)
    shown_ = true;
  else if (show == kHideHotspots)
    shown_ = false;
  if (!view.IsOrthogonal() || !IsViewportSlot(view.index))
    return;
  const auto slot = static_cast<std::size_t>(view.index);
  const Vector3 usableDirection = GetUsableDirection(view);
  const bool usable = usableDirection.x != 0.0f || usableDirection.y != 0.0f ||
                      usableDirection.z != 0.0f;
  if (shown_ && !activeInView_[slot] && usable) {
    Reshape();
    CreateHotspotWindows(view);
    activeInView_[slot] = true;
    Project(view);
  } else if (activeInView_[slot] && (!shown_ || !usable)) {
    DestroyHotspotWindows(view.index);
  }
  if (!activeInView_[slot])
    return;
  const int s = CurrentManipulatorInputs().hotspotSize;
  const int h = s / 2;
  const platform::Point centre = view.Centre();
  auto &windows = hotspotWindows_[slot];
  for (std::size_t i = 0; i < hotspots_.size() && i < windows.size(); ++i) {
    const ViewPoint p = view.Project(hotspots_[i]);
    const int x = static_cast<int>(std::trunc(p.x));
    const int y = static_cast<int>(std::trunc(p.y));
    const int left = x + centre.x - h, top = centre.y - y - h;
    windows[i]->Place({left, top, left + s, top + s});
  }
}

void MANIPULATOR::Translate(const Vector3 &offset) {
  for (Vector3 &p : hotspots_)
    p += offset;
  for (auto &rep : representations_)
    rep->TranslateAll(offset);
}

void MANIPULATOR::Scale(const Vector3 &factors) {
  for (Vector3 &p : hotspots_)
    p = {p.x * factors.x, p.y * factors.y, p.z * factors.z};
  for (auto &rep : representations_)
    rep->ScaleAll(factors);
}

void MANIPULATOR::Transform(const Matrix4 &m) {
  for (Vector3 &p : hotspots_)
    TransformPointInPlace(p, m);
  for (auto &rep : representations_)
    rep->TransformAll(m);
}

void MANIPULATOR::BeginDrag(const Vector3 &p) {
  dragStart_ = p;
  dragPrevious_ = p;
}

bool MANIPULATOR::IsActiveIn(int slot) const {
  return IsViewportSlot(slot) && activeInView_[static_cast<std::size_t>(slot)];
}

const HotspotWindow *MANIPULATOR::HotspotWindowOf(int slot,
                                                  std::size_t i) const {
  if (!IsViewportSlot(slot))
    return nullptr;
  const auto &windows = hotspotWindows_[static_cast<std::size_t>(slot)];
  return i < windows.size() ? windows[i].get() : nullptr;
}

void MANIPULATOR::Project(CANVAS &canvas) {
  for (auto &rep : representations_)
    rep->Project(canvas);
}

void MANIPULATOR::Draw(CANVAS &canvas, platform::DeviceContext *dc,
                       DrawMode mode, int width) {
  if (!shown_)
    return;
  platform::Pen oldPen;
  platform::RasterOp oldOp = platform::RasterOp::Copy;
  if (dc) {
    oldOp = dc->SetRasterOp(mode == DrawMode::RubberBand
                                ? platform::RasterOp::Xor
                                : platform::RasterOp::Copy);
    oldPen = dc->SelectPen(
        {platform::PenStyle::Solid, width,
         mode == DrawMode::Erase ? EraseColour() : HandleColour()});
  }
  // A handle has a few dozen points at most: projecting it anew for every
  // drawing keeps it right after zooms and pans, which only the scene's
  // caches are told about.
  for (auto &rep : representations_) {
    rep->Project(canvas);
    rep->Draw(canvas, kFullShape);
  }
  if (dc) {
    dc->SelectPen(oldPen);
    dc->SetRasterOp(oldOp);
  }
}

} // namespace tav
