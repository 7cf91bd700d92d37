#include "representation/trim_grid.h"

#include "geometry/matrix4.h"
#include "scene/group.h"
#include "scene/object_cast.h"
#include "scene/polygon3d.h"

namespace tav {

namespace {

// A polygon shows a surface only with exactly four vertices; with any other
// count its EvaluateGrid writes nothing, and sampling it would place the
// whole grid at the origin.
bool HasSurface(HAS_TEXTURE &piece) {
  const Polygon3D *polygon = ObjectAs<Polygon3D>(piece);
  return polygon == nullptr || polygon->VertexCount() == 4;
}

} // namespace

bool IsRemovedFromPiece(GROUP *group, HAS_TEXTURE &piece,
                        const Vector3 &point) {
  return group != nullptr && group->IsPointRemoved(point, &piece);
}

void TrimGrid::Sample(GROUP *group, HAS_TEXTURE &piece,
                      std::span<const float> uValues,
                      std::span<const float> vValues) {
  if (!HasSurface(piece)) {
    uValues = {};
    vValues = {};
  }
  uCount_ = uValues.size();
  vCount_ = vValues.size();
  const std::size_t count = uCount_ * vCount_;
  points_.assign(count, Vector3{});
  removed_.assign(count, 0);
  if (count == 0)
    return;
  piece.EvaluateGrid(points_, uValues, vValues);
  if (!piece.HasFreeLcs()) {
    const Matrix4 &lcs = piece.GetLcs();
    for (Vector3 &p : points_)
      TransformPointInPlace(p, lcs);
  }
  for (std::size_t k = 0; k < count; ++k)
    removed_[k] = IsRemovedFromPiece(group, piece, points_[k]) ? 1 : 0;
}

} // namespace tav
