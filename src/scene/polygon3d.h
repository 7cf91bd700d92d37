#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "scene/solid_w_par_surf.h"

namespace tav {

// A flat polygon of at most 32 vertices held in world coordinates. Its Lcs is
// only a reference frame: it places the half space that IsInside tests and
// the bounding box. With exactly four vertices its surface is the bilinear
// patch through them; with any other count it yields no display points.
class Polygon3D : public SOLID_W_PAR_SURF {
public:
  static constexpr std::uint16_t kTypeId = 105;
  static constexpr std::string_view kClassName = "Polygon3D";
  static constexpr std::size_t kMaxVertices = 32;

  // A new polygon without vertices; neither representation is built until
  // the caller has given it its vertices.
  Polygon3D();
  // Copies the vertices too; a copy with vertices builds its display.
  Polygon3D(const Polygon3D &other);
  // Reads the record from a scene file; parent becomes its parent. The file
  // holds no vertices: the polygon comes back without them, showing the box
  // of its frame.
  Polygon3D(SceneReader &in, GROUP *parent);
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // Straight lines in both parameter directions.
  std::int16_t PieceKind() const override { return 1; }
  // With four vertices P0..P3: (1 - v) A + v B, A = (1 - u) P0 + u P1,
  // B = (1 - u) P3 + u P2. Otherwise nothing is written.
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override;

  // Replaces vertex index when it exists; otherwise nothing happens.
  void SetVertex(std::size_t index, const Vector3 &point);
  // Appends a vertex unless the polygon is full.
  void AddVertex(const Vector3 &point);
  // The control points of the polygon are its vertices (index i).
  void SetControlPoint(int i, int j, int k, const Vector3 &point) override;

  // The vertices are world points already.
  bool HasFreeLcs() const override { return true; }
  // Moves the reference frame to the point.
  void SetOrigin(const Vector3 &origin) override { SetLocation(origin); }
  // The reference frame becomes the identity at its old location.
  void ResetTransform() override { ResetOrientation(); }

  // Local y < 0: the half space behind the polygon's plane; the vertices are
  // not looked at.
  bool IsInside(const Vector3 &point) override;

  std::uint16_t VertexCount() const { return vertexCount_; }
  std::span<const Vector3> Vertices() const {
    return std::span(vertices_).first(vertexCount_);
  }

private:
  std::uint16_t vertexCount_ = 0;
  std::array<Vector3, kMaxVertices> vertices_{};
};

} // namespace tav
