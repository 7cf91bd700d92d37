#include "representation/box_face_evaluation.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/edge_container.h"
#include "representation/evaluated_piece.h"
#include "representation/parametric_surface_block.h"
#include "representation/polyhedral_container.h"
#include "scene/box.h"
#include "scene/group.h"
#include "scene/polygon3d.h"

namespace tav {

namespace {

// The corners of each face among the eight SpeedBrep vertices (0..3 round
// the bottom, 4..7 round the top).
constexpr std::array<std::array<std::size_t, 4>, 6> kFaceCorners = {{
    {0, 1, 2, 3},
    {0, 1, 5, 4},
    {1, 2, 6, 5},
    {2, 3, 7, 6},
    {3, 0, 4, 7},
    {4, 5, 6, 7},
}};

// The isoparametric values of a face, chosen so that each box edge is shown
// by exactly one face.
std::vector<float> IsoValues(std::size_t face) {
  if (face == 0)
    return {};
  if (face == 5)
    return {0.0f, 1.0f};
  return {0.0f};
}

ParametricSurfaceBlock FaceBlock(const SurfaceInfo &steps, std::size_t face) {
  ParametricSurfaceBlock block;
  block.squareMesh.uValues = UniformParameters(steps.uSteps);
  block.squareMesh.vValues = UniformParameters(steps.vSteps);
  block.isoEdges.uSteps = steps.uSteps;
  block.isoEdges.vSteps = steps.vSteps;
  block.isoEdges.uValues = IsoValues(face);
  block.isoEdges.vValues = IsoValues(face);
  return block;
}

// An empty container of the same kind.
std::unique_ptr<B_REP> EmptyLike(B_REP &container) {
  if (container.AsPolyhedralContainer() != nullptr)
    return std::make_unique<PolyhedralContainer>();
  if (container.AsEdgeContainer() != nullptr)
    return std::make_unique<EdgeContainer>();
  return nullptr;
}

// Puts a face polygon into the box's place in its group for the lifetime of
// the stand-in, and the box back afterwards (also when the evaluation throws).
class StandIn {
public:
  StandIn(Box &box, Polygon3D &face) : box_(box), face_(face) {
    GROUP *parent = box_.GetParent();
    if (parent != nullptr)
      parent->ReplaceChild(&box_, &face_);
    face_.SetParent(parent);
  }
  ~StandIn() {
    if (GROUP *parent = face_.GetParent())
      parent->ReplaceChild(&face_, &box_);
    face_.SetParent(nullptr);
  }
  StandIn(const StandIn &) = delete;
  StandIn &operator=(const StandIn &) = delete;

private:
  Box &box_;
  Polygon3D &face_;
};

void AppendFace(B_REP &container, B_REP &face) {
  if (PolyhedralContainer *polygons = container.AsPolyhedralContainer())
    polygons->Append(*face.AsPolyhedralContainer());
  else if (EdgeContainer *edges = container.AsEdgeContainer())
    edges->Append(*face.AsEdgeContainer());
}

} // namespace

void EvaluateBoxFaces(Box &box, B_REP &container) {
  const B_REP *speed = box.GetSpeedBrep();
  if (speed == nullptr || speed->VertexCount() < 8 || !EmptyLike(container))
    return;
  const std::span<const Vector3> corners = speed->Vertices();
  for (std::size_t face = 0; face < kFaceCorners.size(); ++face) {
    Polygon3D polygon;
    for (std::size_t corner : kFaceCorners[face])
      polygon.AddVertex(corners[corner]);
    polygon.SetBlock(FaceBlock(box.Block().info, face));
    // The face is evaluated straight into a container of the box's form.
    std::unique_ptr<B_REP> result = EmptyLike(container);
    {
      // The face stands in for the box, so that the group judges its points
      // as points of the box.
      const StandIn standIn(box, polygon);
      EvaluatePiece(polygon, *result);
    }
    AppendFace(container, *result);
  }
}

} // namespace tav
