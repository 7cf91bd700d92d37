#include "views/viewport.h"

#include <algorithm>
#include <array>

#include "geometry/plane_geometry.h"
#include "geometry/rounding.h"
#include "scene/base3d.h"
#include "views/view_inputs.h"

namespace tav {

namespace {

// The full record: both representations follow a zoom or a pan.
constexpr DetailLevel kFullDetail{DetailLevel::kFull, 1};

// The conversion truncates toward zero itself; the points drawn lie within
// +-20000.
int Truncated(float v) { return static_cast<int>(v); }

} // namespace

Viewport::Viewport(ViewKind kind, std::string_view title, const Vector3 &normal,
                   std::int16_t planeAxis, const AxisMapping &axes)
    : kind_(kind), normal_(normal), planeAxis_(planeAxis), axes_(axes) {
  SetTitle(title);
}

Viewport::~Viewport() = default;

void Viewport::SetTitle(std::string_view title) {
  title_.assign(title.substr(0, kMaxTitleLength));
}

std::uint8_t Viewport::DrawLine(const ViewPoint &a, const ViewPoint &b) {
  if (hdc) {
    hdc->MoveTo(Truncated(a.x), Truncated(-a.y));
    hdc->LineTo(Truncated(b.x), Truncated(-b.y));
  }
  return 0;
}

std::uint8_t Viewport::DrawLines(std::span<const ViewPoint> ends) {
  if (!hdc)
    return 0;
  std::array<platform::Point, 256> device;
  for (std::size_t at = 0; at + 1 < ends.size();) {
    const std::size_t n =
        std::min(device.size(), (ends.size() - at) & ~std::size_t{1});
    for (std::size_t i = 0; i < n; ++i)
      device[i] = {Truncated(ends[at + i].x), Truncated(-ends[at + i].y)};
    hdc->Segments(std::span(device).first(n));
    at += n;
  }
  return 0;
}

void Viewport::ProjectPoints(Vector3 *points, ViewPoint *out,
                             std::uint8_t *flags, std::uint32_t count,
                             bool inPlace) {
  // Each output is one signed world coordinate: the picks become
  // coefficients so that the loop has no branches.
  float c[3][3];
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      c[r][k] = axes_[r][k];
  const float s = zoom_, px = pan_.x, py = pan_.y;
  for (std::uint32_t i = 0; i < count; ++i) {
    Vector3 &p = points[i];
    const float x = s * (c[0][0] * p.x + c[0][1] * p.y + c[0][2] * p.z) + px;
    const float y = s * (c[1][0] * p.x + c[1][1] * p.y + c[1][2] * p.z) + py;
    if (inPlace) {
      const float depth = c[2][0] * p.x + c[2][1] * p.y + c[2][2] * p.z;
      p.x = x;
      p.y = y;
      p.z = depth;
    }
    out[i] = {x, y};
    flags[i] = IsUndrawable(x, y) ? OUT_OF_RANGE : 0;
  }
}

ViewPoint Viewport::Project(const Vector3 &p) {
  Vector3 copy = p;
  ViewPoint out;
  std::uint8_t flag;
  ProjectPoints(&copy, &out, &flag, 1, false);
  return out;
}

ViewPoint Viewport::ProjectInPlace(Vector3 &p) {
  ViewPoint out;
  std::uint8_t flag;
  ProjectPoints(&p, &out, &flag, 1, true);
  return out;
}

void Viewport::Zoom(BASE3D *root, float factor) {
  zoom_ *= factor;
  pan_.x *= factor;
  pan_.y *= factor;
  if (root)
    root->ScaleProjection(*this, Vector3(factor, factor, factor), kFullDetail);
}

void Viewport::Pan(BASE3D *root, const ViewPoint &delta) {
  if (root)
    root->OffsetProjection(*this, Vector3(delta.x, delta.y, 0.0f), kFullDetail);
  pan_.x += delta.x;
  pan_.y += delta.y;
}

Vector3 Viewport::Snapped(const Vector3 &p, bool snapOn, float spacing) {
  // A spacing of zero or less would divide by zero: no snap then.
  if (!snapOn || !(spacing > 0.0f))
    return p;
  return SnapVectorToGrid(p, spacing);
}

Vector3 Viewport::Unproject(const ViewPoint &q) {
  const WorkingPlaneInputs inputs = CurrentWorkingPlane();
  const Vector3 origin = inputs.Origin();
  // The mapping is a signed permutation: its inverse is its transpose, and
  // the depth coordinate comes from the working plane's origin.
  float world[3] = {0.0f, 0.0f, 0.0f};
  const float o[3] = {origin.x, origin.y, origin.z};
  for (int k = 0; k < 3; ++k) {
    world[k] = axes_[0][k] * q.x + axes_[1][k] * q.y;
    if (axes_[2][k] != 0)
      world[k] = o[k];
  }
  return Snapped(Vector3(world[0], world[1], world[2]), inputs.snapOn,
                 inputs.snapSpacing);
}

Vector3 Viewport::UnprojectOnPlane(const ViewPoint &q,
                                   const Vector3 &planePoint,
                                   const Vector3 &planeNormal) {
  const Vector3 start = Unproject(q);
  return IntersectLinePlane(planeNormal, planePoint, start, normal_);
}

std::string_view Viewport::GetTitle() { return title_; }

void Viewport::SetAngles(const Vector3 &) {}

Vector3 Viewport::GetAngles() const { return kOrigin; }

void Viewport::SetMatrixValid(bool) {}

Vector3 Viewport::GetLookAt() { return kOrigin; }

Vector3 Viewport::GetLookFrom() { return Vector3(100.0f, 0.0f, 0.0f); }

float Viewport::GetFieldOfView() const { return 0.5f; }

void Viewport::SetCamera(ViewCamera *) {}

ViewCamera *Viewport::GetCamera() const { return nullptr; }

bool Viewport::IsOrthogonal() const { return true; }

void Viewport::SetPlaneAxis(std::int16_t) {}

ViewPoint Viewport::PixelToView(const ViewPoint &pixel) const {
  return {((pixel.x - centre_.x) - pan_.x) / zoom_,
          ((pixel.y + centre_.y) - pan_.y) / zoom_};
}

platform::Rect Viewport::SetClientRect(const platform::Rect &rect) {
  const platform::Rect previous = clientRect_;
  clientRect_ = rect;
  centre_ = {(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2};
  return previous;
}

} // namespace tav
