#pragma once

#include <array>
#include <span>

#include "scene/wire.h"

namespace tav {

// One cubic Bezier segment held as four world-space control points P0..P3.
// Its Lcs is only a reference frame. It is drawn and picked by its polyline;
// its bounding representation is the control polygon P0-P1-P2-P3, which is
// also what a selected curve shows while its control points are shown. Each
// control point has a vertex-position control of its own (slots 9..12).
class CubicBezierCurve : public WIRE {
public:
  static constexpr std::uint16_t kTypeId = 502;
  static constexpr std::string_view kClassName = "Cubic Bezier Curve";
  static constexpr std::uint16_t kNewSubdivisions = 25;
  // The control slot of control point 0; point i uses slot kFirstVertexSlot +
  // i.
  static constexpr int kFirstVertexSlot = 9;

  // A straight curve from a to b: the inner control points at a third and
  // two thirds of the way, 25 display points, representations built.
  CubicBezierCurve(const Vector3 &a, const Vector3 &b);
  CubicBezierCurve(const CubicBezierCurve &other);
  // Reads the record from a scene file; parent becomes its parent.
  CubicBezierCurve(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::int16_t WireKind() const override { return 2; }

  // points.size() points at t = 0, d, 2d, ... with d = 1 / (n - 1), from the
  // power form of the segment.
  void EvaluateCurve(std::span<Vector3> points) const override;

  // Control point i (0..3); the other indices are not used. Setting one
  // rebuilds the control polygon and the polyline; an index outside 0..3 is
  // ignored (and reads as the origin).
  Vector3 GetControlPoint(int i, int j = 0, int k = 0) const override;
  void SetControlPoint(int i, int j, int k, const Vector3 &point) override;
  void SetControlPoint(int i, const Vector3 &point) {
    SetControlPoint(i, 0, 0, point);
  }
  // The transforms of the object move the control points with it.
  void TranslateControlPoints(const Vector3 &offset) override;
  void ScaleControlPoints(const Vector3 &factors) override;
  void TransformControlPoints(const Matrix4 &m) override;

  bool HasFreeLcs() const override { return true; }
  // Move or straighten the reference frame; the points stay.
  void SetOrigin(const Vector3 &origin) override { SetLocation(origin); }
  void ResetTransform() override { ResetOrientation(); }

  // The control polygon, refreshed in place once it exists.
  void UpdateSpeedBrep() override;
  // The box of the control points in local coordinates, cached.
  BoundingBox LocalBounds() override;
  // The control polygon while the control points are shown, then the shown
  // controls.
  void DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                      DrawMode mode, int penWidth,
                      std::uint32_t shownControls) override;

  std::span<const Vector3, 4> ControlPoints() const { return curvePoints; }

private:
  // The last step of every constructor (the scene-file reading one too):
  // the vertex controls, the control polygon and the polyline.
  void FinishConstruction();
  void CreateVertexControls();

  std::array<Vector3, 4> curvePoints{};
};

} // namespace tav
