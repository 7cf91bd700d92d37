#include "representation/triangle_collection.h"

#include <algorithm>

#include "representation/b_rep_connectionlist_surface.h"
#include "representation/grid_surface.h"
#include "representation/parametric_surface_block.h"

namespace tav {

namespace {

// Room for more vertices and triangles, computed without wrapping.
bool Fits(const TriangleCollection &c, std::size_t vertices,
          std::size_t triangles) {
  return c.vertexCount <= c.vertices.size() &&
         c.triangleCount <= c.triangles.size() &&
         vertices <= c.vertices.size() - c.vertexCount &&
         triangles <= c.triangles.size() - c.triangleCount;
}

void AppendList(const B_REP_CONNECTIONLIST_SURFACE &list,
                TriangleCollection &c) {
  const std::size_t nv = list.VertexCount();
  const std::size_t nt = list.TriangleCount();
  if (c.CountsOnly()) {
    c.vertexCount += static_cast<std::uint32_t>(nv);
    c.triangleCount += static_cast<std::uint32_t>(nt);
    return;
  }
  if (!Fits(c, nv, nt))
    return;
  const std::uint32_t base = c.vertexCount;
  std::copy(list.Vertices().begin(), list.Vertices().end(),
            c.vertices.begin() + c.vertexCount);
  Triangle *out = c.triangles.data() + c.triangleCount;
  for (const Triangle &t : list.Triangles())
    *out++ = {t.a + base, t.b + base, t.c + base};
  c.vertexCount += static_cast<std::uint32_t>(nv);
  c.triangleCount += static_cast<std::uint32_t>(nt);
}

// The triangulated square mesh, evaluated straight into the collection.
void AppendGrid(const ParametricSurfaceInfo &mesh, const GridSurface &object,
                TriangleCollection &c) {
  const std::size_t nu = mesh.uValues.size();
  const std::size_t nv = mesh.vValues.size();
  const std::size_t cells = nu > 1 && nv > 1 ? (nu - 1) * (nv - 1) : 0;
  if (c.CountsOnly()) {
    c.vertexCount += static_cast<std::uint32_t>(nu * nv);
    c.triangleCount += static_cast<std::uint32_t>(2 * cells);
    return;
  }
  if (!Fits(c, nu * nv, 2 * cells))
    return;
  const std::span<Vector3> points = c.vertices.subspan(c.vertexCount, nu * nv);
  if (!points.empty()) {
    object.EvaluateGrid(points, mesh.uValues, mesh.vValues);
    if (!object.HasFreeLcs()) {
      const Matrix4 lcs = object.GetLcs();
      for (Vector3 &p : points)
        TransformPointInPlace(p, lcs);
    }
  }
  const std::uint32_t base = c.vertexCount;
  const auto rowLength = static_cast<std::uint32_t>(nv);
  Triangle *out = c.triangles.data() + c.triangleCount;
  for (std::uint32_t i = 0; i + 1 < nu; ++i) {
    for (std::uint32_t j = 0; j + 1 < nv; ++j) {
      const std::uint32_t d = base + i * rowLength + j;
      *out++ = {d, d + rowLength, d + rowLength + 1};
      *out++ = {d, d + rowLength + 1, d + 1};
    }
  }
  c.vertexCount += static_cast<std::uint32_t>(nu * nv);
  c.triangleCount += static_cast<std::uint32_t>(2 * cells);
}

} // namespace

void EvaluateTriangles(B_REP *representation,
                       const ParametricSurfaceBlock *block,
                       const GridSurface &object,
                       TriangleCollection &collection) {
  if (representation != nullptr) {
    if (const auto *list = representation->AsSurfaceList()) {
      AppendList(*list, collection);
      return;
    }
  }
  if (block != nullptr)
    AppendGrid(block->squareMesh, object, collection);
}

} // namespace tav
