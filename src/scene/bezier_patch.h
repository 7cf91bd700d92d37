#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "scene/surface_w_par_surf.h"

namespace tav {

// A bicubic Bezier patch of 16 control points kept in world coordinates; its
// Lcs is only a reference frame. Control point (r, c) is row r (the parameter
// u) and column c (the parameter v): u = 0 is row 0, v = 0 is column 0. Each
// control point has a vertex-position control (slots 9 .. 24, slot 9 + 4 r +
// c), and the SpeedBrep shows the control net instead of a box.
class BezierPatch : public SURFACE_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 300;
  static constexpr std::string_view kClassName = "BiCubic Bezier Patch";
  static constexpr int kRows = 4;
  static constexpr int kColumns = 4;
  // The slot of control point (0, 0); (r, c) is in slot kFirstVertexSlot +
  // 4 r + c.
  static constexpr int kFirstVertexSlot = 9;
  // The bits of the 16 vertex-position controls.
  static constexpr std::uint32_t kVertexControls = 0x01FFFE00;

  // The 16 control points, row by row.
  using ControlNet = std::array<Vector3, 16>;

  // A new patch from the creation command, with its display built. The
  // scene-file reading constructor reads the fields in the file's order and
  // ends, as this one does, with the vertex controls and BuildDisplay().
  explicit BezierPatch(const ControlNet &points);
  BezierPatch(const BezierPatch &other);
  // Reads the record from a scene file; parent becomes its parent.
  BezierPatch(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // Curved in both parameter directions.
  std::int16_t PieceKind() const override { return 3; }

  // The points of the patch (world points): for each coordinate the power
  // coefficients M x G x M of the control points' coordinates (M the cubic
  // Bezier basis), evaluated at (u^3, u^2, u, 1) and (v^3, v^2, v, 1).
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;

  // Control point (i, j) = (row, column), both 0 .. 3; k is not used.
  // Indices outside 0 .. 3 give the origin and are not stored.
  Vector3 GetControlPoint(int i, int j, int k) const override;
  Vector3 GetControlPoint(int row, int column) const {
    return GetControlPoint(row, column, 0);
  }
  // Stores the point, then rebuilds the boxes, the control net and the
  // representation.
  void SetControlPoint(int i, int j, int k, const Vector3 &point) override;
  void SetControlPoint(int row, int column, const Vector3 &point) {
    SetControlPoint(row, column, 0, point);
  }
  // Applied to the 16 points alone; the transforms call them and change the
  // representations themselves.
  void TranslateControlPoints(const Vector3 &offset) override;
  void ScaleControlPoints(const Vector3 &factors) override;
  void TransformControlPoints(const Matrix4 &m) override;

  // The control points are world points already.
  bool HasFreeLcs() const override { return true; }
  // Moves the reference frame to the point.
  void SetOrigin(const Vector3 &origin) override { SetLocation(origin); }
  // The reference frame becomes the identity at its old location.
  void ResetTransform() override { ResetOrientation(); }

  // The control net (BezPatchControlEdgeRep), made on first use.
  void UpdateSpeedBrep() override;
  // The box of the control points in local coordinates, cached.
  BoundingBox LocalBounds() override;
  // The control net when the vertex controls are shown, then the shown
  // controls.
  void DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                      DrawMode mode, int penWidth,
                      std::uint32_t shownControls) override;

  const ControlNet &ControlPoints() const { return controlPoints_; }

  // The renderer's settings, written unchanged into the renderer text.
  std::int16_t PatchType() const { return patchType_; }
  void SetPatchType(std::int16_t type) { patchType_ = type; }
  float Flatness() const { return flatness_; }
  void SetFlatness(float flatness) { flatness_ = flatness; }
  std::uint16_t PatchUSteps() const { return patchUSteps_; }
  void SetPatchUSteps(std::uint16_t steps) { patchUSteps_ = steps; }
  std::uint16_t PatchVSteps() const { return patchVSteps_; }
  void SetPatchVSteps(std::uint16_t steps) { patchVSteps_ = steps; }

private:
  // One vertex-position control per control point.
  void CreateVertexControls();

  ControlNet controlPoints_{};
  std::int16_t patchType_ = 0;
  float flatness_ = 0.05f;
  std::uint16_t patchUSteps_ = 4;
  std::uint16_t patchVSteps_ = 4;
};

} // namespace tav
