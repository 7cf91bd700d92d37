#include "views/draw_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/drawing_window.h"
#include "platform/piece_workers.h"
#include "scene/base3d.h"
#include "views/view_inputs.h"
#include "views/viewport.h"

namespace tav {

namespace {

int Truncated(float v) { return static_cast<int>(std::trunc(v)); }

ViewPoint Between(const ViewPoint &a, const ViewPoint &b, double t) {
  return {static_cast<float>(a.x + t * (b.x - a.x)),
          static_cast<float>(a.y + t * (b.y - a.y))};
}

void Line(platform::DeviceContext &dc, const ViewPoint &a, const ViewPoint &b) {
  dc.MoveTo(Truncated(a.x), Truncated(-a.y));
  dc.LineTo(Truncated(b.x), Truncated(-b.y));
}

// The origin at the view's centre and the view's hdc for one pass.
class PassScope {
public:
  PassScope(Viewport &view, platform::DeviceContext &dc)
      : view_(view), previousDc_(view.hdc),
        previousOrigin_(dc.SetViewportOrigin(view.Centre())), dc_(dc) {
    view.hdc = &dc;
  }
  ~PassScope() {
    dc_.SetViewportOrigin(previousOrigin_);
    view_.hdc = previousDc_;
  }
  PassScope(const PassScope &) = delete;
  PassScope &operator=(const PassScope &) = delete;

private:
  Viewport &view_;
  platform::DeviceContext *previousDc_;
  platform::Point previousOrigin_;
  platform::DeviceContext &dc_;
};

} // namespace

void ProjectInViews(std::span<Viewport *const> views, BASE3D &root) {
  // A camera view projects through its camera's inverse frame, which the
  // camera computes when first asked: one point through each view first.
  for (Viewport *view : views) {
    if (!view)
      continue;
    Vector3 point{};
    ViewPoint projected{};
    std::uint8_t flag = 0;
    view->ProjectPoints(&point, &projected, &flag, 1, false);
  }
  platform::ForEachOnThreads(views.size(), kViewportSlots, [&](std::size_t i) {
    if (views[i])
      root.Draw(*views[i], kStaticDetail);
  });
}

void DrawGrid(Viewport &view, platform::DeviceContext &dc, float spacing,
              float extent, int width, platform::ColorRef colour) {
  if (view.Kind() == ViewKind::Camera || view.Kind() == ViewKind::Spotlight)
    return;
  const float e = extent;
  Vector3 corners[4];
  switch (view.PlaneAxis()) {
  case kPlaneXZ:
    corners[0] = {-e, 0, -e};
    corners[1] = {e, 0, -e};
    corners[2] = {-e, 0, e};
    corners[3] = {e, 0, e};
    break;
  case kPlaneZY:
    corners[0] = {0, -e, -e};
    corners[1] = {0, -e, e};
    corners[2] = {0, e, -e};
    corners[3] = {0, e, e};
    break;
  default:
    corners[0] = {-e, -e, 0};
    corners[1] = {e, -e, 0};
    corners[2] = {-e, e, 0};
    corners[3] = {e, e, 0};
    break;
  }
  // The count is a 16-bit number of lines; a grid finer than that is cut
  // there rather than wrapped.
  const double lines =
      std::trunc(2.0 * std::max(extent, 1.0f) / std::max(spacing, 1.0f));
  if (!(lines >= 1.0))
    return;
  const int n = static_cast<int>(std::min(lines, 65535.0));
  ViewPoint c[4];
  for (int i = 0; i < 4; ++i) {
    c[i] = view.Project(corners[i]);
    if (IsUndrawable(c[i].x, c[i].y))
      return;
  }
  const platform::Pen old =
      dc.SelectPen({platform::PenStyle::Solid, width, colour});
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    Line(dc, Between(c[0], c[1], t), Between(c[2], c[3], t));
  }
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    Line(dc, Between(c[0], c[2], t), Between(c[1], c[3], t));
  }
  dc.SelectPen(old);
}

void DrawGrid(Viewport &view, platform::DeviceContext &dc, float spacing,
              float extent, int width) {
  DrawGrid(view, dc, spacing, extent, width, CurrentGrid().colour);
}

void DrawScene(Viewport &view, BASE3D &root, DrawMode mode, int width,
               const DetailLevel &detail, bool drawGrid) {
  if (drawGrid && view.hdc) {
    const GridInputs grid = CurrentGrid();
    DrawGrid(view, *view.hdc, grid.spacing, grid.extent, 1, grid.colour);
  }
  root.DrawInMode(view, view.hdc, mode, width, detail, false);
}

void DrawInView(Viewport &view, BASE3D &root, DrawMode mode, int width,
                const DetailLevel &detail, bool drawGrid,
                platform::DeviceContext &dc) {
  PassScope pass(view, dc);
  DrawScene(view, root, mode, width, detail, drawGrid);
}

bool DrawInView(Viewport &view, BASE3D &root, DrawMode mode, int width,
                const DetailLevel &detail, bool drawGrid) {
  if (!view.hwnd)
    return false;
  const std::unique_ptr<platform::DeviceContext> dc = view.hwnd->GetDC();
  if (!dc)
    return false;
  DrawInView(view, root, mode, width, detail, drawGrid, *dc);
  return true;
}

bool DrawObjectMarks(Viewport &view, BASE3D &object, DrawMode mode, int width,
                     std::uint32_t shownControls) {
  if (!view.hwnd)
    return false;
  const std::unique_ptr<platform::DeviceContext> dc = view.hwnd->GetDC();
  if (!dc)
    return false;
  PassScope pass(view, *dc);
  object.DrawControlNet(view, dc.get(), mode, width, shownControls);
  return true;
}

} // namespace tav
