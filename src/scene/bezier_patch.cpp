#include "scene/bezier_patch.h"

#include <memory>

#include "geometry/bezier_basis.h"
#include "representation/b_rep.h"
#include "representation/bez_patch_control_edge_rep.h"
#include "scene/control_factory.h"

namespace tav {

namespace {

bool IsNetIndex(int i) { return i >= 0 && i < 4; }

// The power coefficients C = M x G x M of one coordinate of the net.
template <typename Coordinate>
Matrix4 PowerCoefficients(const BezierPatch::ControlNet &net,
                          Coordinate coordinate) {
  Matrix4 g;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      g(r, c) = coordinate(net[4 * r + c]);
  return kCubicBezierBasis * g * kCubicBezierBasis;
}

// v^3 a.x + v^2 a.y + v a.z + a.w.
float PowerSum(const Vector3 &a, double v) {
  return static_cast<float>(((v * a.x + a.y) * v + a.z) * v + a.w);
}

} // namespace

BezierPatch::BezierPatch(const ControlNet &points) : controlPoints_(points) {
  SetDefaultSettings(12, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 12);
  RepresentationUse = kUseRepresentation;
  CreateVertexControls();
  BuildDisplay();
}

BezierPatch::BezierPatch(const BezierPatch &other)
    : SURFACE_W_PAR_SURF(other), controlPoints_(other.controlPoints_),
      patchType_(other.patchType_), flatness_(other.flatness_),
      patchUSteps_(other.patchUSteps_), patchVSteps_(other.patchVSteps_) {
  CreateVertexControls();
  BuildDisplay();
}

void BezierPatch::CreateVertexControls() {
  ResizeControls(kFirstVertexSlot + kRows * kColumns);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      SetControl(kFirstVertexSlot + 4 * r + c,
                 MakeVertexPositionControl(this, static_cast<std::int16_t>(r),
                                           static_cast<std::int16_t>(c)));
  SetAvailableControls(GetAvailableControls() | kVertexControls);
}

void BezierPatch::EvaluateGrid(std::span<Vector3> points,
                               std::span<const float> uValues,
                               std::span<const float> vValues) const {
  const Matrix4 cx =
      PowerCoefficients(controlPoints_, [](const Vector3 &p) { return p.x; });
  const Matrix4 cy =
      PowerCoefficients(controlPoints_, [](const Vector3 &p) { return p.y; });
  const Matrix4 cz =
      PowerCoefficients(controlPoints_, [](const Vector3 &p) { return p.z; });
  std::size_t index = 0;
  for (const float u : uValues) {
    const double uu = u;
    const Vector3 powers{static_cast<float>(uu * uu * uu),
                         static_cast<float>(uu * uu), u, 1.0f};
    const Vector3 ax = TransformHomogeneous(powers, cx);
    const Vector3 ay = TransformHomogeneous(powers, cy);
    const Vector3 az = TransformHomogeneous(powers, cz);
    for (const float v : vValues) {
      if (index >= points.size())
        return;
      Vector3 &out = points[index++];
      out.x = PowerSum(ax, v);
      out.y = PowerSum(ay, v);
      out.z = PowerSum(az, v);
    }
  }
}

Vector3 BezierPatch::GetControlPoint(int i, int j, int) const {
  if (!IsNetIndex(i) || !IsNetIndex(j))
    return {};
  return controlPoints_[4 * i + j];
}

void BezierPatch::SetControlPoint(int i, int j, int, const Vector3 &point) {
  if (!IsNetIndex(i) || !IsNetIndex(j))
    return;
  controlPoints_[4 * i + j] = point;
  // The local box and every box above it depend on the moved point.
  InvalidateExtents();
  UpdateSpeedBrep();
  BuildRepresentation();
}

void BezierPatch::TranslateControlPoints(const Vector3 &offset) {
  for (Vector3 &p : controlPoints_) {
    p.x += offset.x;
    p.y += offset.y;
    p.z += offset.z;
  }
}

void BezierPatch::ScaleControlPoints(const Vector3 &factors) {
  for (Vector3 &p : controlPoints_) {
    p.x *= factors.x;
    p.y *= factors.y;
    p.z *= factors.z;
  }
}

void BezierPatch::TransformControlPoints(const Matrix4 &m) {
  for (Vector3 &p : controlPoints_)
    TransformPointInPlace(p, m);
}

void BezierPatch::UpdateSpeedBrep() {
  if (SpeedBrep)
    SpeedBrep->UpdatePatchControls(controlPoints_);
  else
    SpeedBrep = std::make_unique<BezPatchControlEdgeRep>(controlPoints_);
  // The world box is derived from these vertices.
  WorldBoxValid = false;
}

BoundingBox BezierPatch::LocalBounds() {
  if (!LocalBoxValid) {
    ControlNet local = controlPoints_;
    const Matrix4 &inverse = GetInverse();
    for (Vector3 &p : local)
      TransformPointInPlace(p, inverse);
    LocalBox = BoundsOf(local);
    LocalBoxValid = true;
  }
  return LocalBox;
}

void BezierPatch::DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                                 DrawMode mode, int penWidth,
                                 std::uint32_t shownControls) {
  if ((AvailableControls & shownControls & kVertexControls) != 0 && SpeedBrep)
    SpeedBrep->Draw(canvas, DetailLevel{DetailLevel::kFull, 1});
  SURFACE_W_PAR_SURF::DrawControlNet(canvas, dc, mode, penWidth, shownControls);
}

} // namespace tav
