#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/vector3.h"
#include "platform/device_context.h"
#include "representation/canvas.h"
#include "views/view_kind.h"

namespace tav {

class BASE3D;
class ViewCamera;

namespace platform {
class DrawingWindow;
}

// One view of the viewing area: the mapping between world coordinates and
// window pixels (which plane, in which sense, zoom and pan) and its inverse
// onto the working plane. Its own projection is the axis-aligned one that the
// six parallel views configure; the user view and the perspective views
// replace it.
//
// View coordinates are pixels from the window centre with y upward; a
// drawing pass moves the device origin to the centre and negates y.
class Viewport : public CANVAS {
public:
  // The longest title kept.
  static constexpr std::size_t kMaxTitleLength = 79;

  ~Viewport() override;

  // Draws the segment on hdc (nothing without one), ends truncated toward
  // zero and y negated. Never reports a hit.
  std::uint8_t DrawLine(const ViewPoint &a, const ViewPoint &b) override;
  // The same for a run of segments, handed to hdc at once.
  std::uint8_t DrawLines(std::span<const ViewPoint> ends) override;
  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool inPlace) override;
  ViewPoint Project(const Vector3 &p) override;
  ViewPoint ProjectInPlace(Vector3 &p) override;

  // Multiplies zoom and pan by factor, so the point under the window centre
  // stays put, and scales what the objects under root (may be null) cache
  // for this view.
  virtual void Zoom(BASE3D *root, float factor);
  // The world point on the working plane under the zoom-free view point q
  // (see PixelToView), snapped when snapping is on.
  virtual Vector3 Unproject(const ViewPoint &q);
  // The point where the viewing ray through q meets the given plane; the
  // sentinel (999, 999, 999) when the ray runs parallel to it.
  virtual Vector3 UnprojectOnPlane(const ViewPoint &q,
                                   const Vector3 &planePoint,
                                   const Vector3 &planeNormal);
  virtual std::string_view GetTitle();
  virtual void SetAngles(const Vector3 &angles);
  virtual Vector3 GetAngles() const;
  virtual void SetMatrixValid(bool valid);
  virtual Vector3 GetLookAt();
  virtual Vector3 GetLookFrom();
  // Degrees.
  virtual float GetFieldOfView() const;
  virtual void SetCamera(ViewCamera *camera);
  virtual ViewCamera *GetCamera() const;
  virtual bool IsOrthogonal() const;
  virtual void SetPlaneAxis(std::int16_t planeAxis);

  // Shifts what the objects under root (may be null) cache for this view,
  // then the pan, by delta pixels (y upward).
  void Pan(BASE3D *root, const ViewPoint &delta);
  // A client pixel with y already negated, (x, -y), as a zoom-free view
  // point.
  ViewPoint PixelToView(const ViewPoint &pixel) const;
  // Stores the window's client rectangle and recentres; returns the previous
  // rectangle.
  platform::Rect SetClientRect(const platform::Rect &rect);

  ViewKind Kind() const { return kind_; }
  const platform::Rect &ClientRect() const { return clientRect_; }
  // Half the client size, truncated toward zero: where view (0, 0) lies.
  platform::Point Centre() const { return centre_; }
  float GetZoom() const { return zoom_; }
  ViewPoint GetPan() const { return pan_; }
  // Unit vector from the scene toward the viewer.
  const Vector3 &Normal() const { return normal_; }
  std::int16_t PlaneAxis() const { return planeAxis_; }

  // The window that shows the view (null until bound).
  platform::DrawingWindow *hwnd = nullptr;
  // Set while this view fills the whole viewing area.
  bool maximised = false;
  // The device context of the current drawing pass; null outside one.
  platform::DeviceContext *hdc = nullptr;

protected:
  // The axis-aligned mapping: row 0 gives the view x, row 1 the view y and
  // row 2 the depth as signed unit picks of the world x, y and z.
  using AxisMapping = std::array<std::array<std::int8_t, 3>, 3>;

  Viewport(ViewKind kind, std::string_view title, const Vector3 &normal,
           std::int16_t planeAxis, const AxisMapping &axes);

  void SetTitle(std::string_view title);
  // The snap of the working plane inputs, when it is on.
  static Vector3 Snapped(const Vector3 &p, bool snapOn, float spacing);

  ViewKind kind_;
  platform::Rect clientRect_;
  platform::Point centre_;
  std::string title_;
  ViewPoint pan_;
  float zoom_ = 1.0f;
  Vector3 normal_;
  std::int16_t planeAxis_;

private:
  AxisMapping axes_;
};

// True when a projected point must not be drawn: beyond +-20000 in x or y,
// or not a number.
inline bool IsUndrawable(float x, float y) {
  return !(x >= -kDrawableLimit && x <= kDrawableLimit &&
           y >= -kDrawableLimit && y <= kDrawableLimit);
}

} // namespace tav
