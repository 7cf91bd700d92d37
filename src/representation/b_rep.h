#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"
#include "representation/canvas.h"
#include "representation/detail_level.h"

namespace tav {

struct BoundingBox;
class GridSurface;
class B_REP_CONNECTIONLIST_SURFACE;
class PolyhedralContainer;
class EdgeContainer;

// Type numbers answered by TypeId; the scene file stores them.
inline constexpr std::int16_t kRepAbstract = 0;
inline constexpr std::int16_t kRepParametricSurface = 100;
inline constexpr std::int16_t kRepParametricWire = 200;
inline constexpr std::int16_t kRepCircleOnSphere = 211;
inline constexpr std::int16_t kRepCurveControl = 310;
inline constexpr std::int16_t kRepPatchControl = 311;
inline constexpr std::int16_t kRepLight = 320;
inline constexpr std::int16_t kRepCamera = 330;
inline constexpr std::int16_t kRepBBox = 340;
inline constexpr std::int16_t kRepScaleControl = 341;
inline constexpr std::int16_t kRepSquare = 342;
inline constexpr std::int16_t kRepAxes = 345;
inline constexpr std::int16_t kRepIsoParametricEdges = 400;
inline constexpr std::int16_t kRepEdgeContainer = 401;
inline constexpr std::int16_t kRepPolyhedralSurface = 500;
inline constexpr std::int16_t kRepBoxPolyhedral = 510;
inline constexpr std::int16_t kRepPolyhedralContainer = 520;

// Two vertex indices.
struct Edge {
  std::uint32_t a = 0;
  std::uint32_t b = 0;

  friend constexpr bool operator==(const Edge &, const Edge &) = default;
};

// Three vertex indices.
struct Triangle {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  std::uint32_t c = 0;

  friend constexpr bool operator==(const Triangle &,
                                   const Triangle &) = default;
};

// A display representation: vertices in world coordinates plus, per viewport
// slot, the cached 2D projection of every vertex and its out-of-range flag, so
// that redrawing one viewport does not re-project the others. Every array is
// flat and owned; a vertex costs 16 bytes of position, and 8 bytes of
// projection and a flag byte in each viewport it has been projected into:
// the caches of a viewport are made by its first projection, so that a
// representation that is never drawn (a scene that a command only reads or
// writes) holds none.
class B_REP {
public:
  virtual ~B_REP() = default;

  // Type queries, so that callers need no run-time type information.
  virtual B_REP_CONNECTIONLIST_SURFACE *AsSurfaceList() { return nullptr; }
  virtual PolyhedralContainer *AsPolyhedralContainer() { return nullptr; }
  virtual EdgeContainer *AsEdgeContainer() { return nullptr; }
  virtual std::int16_t TypeId() const { return kRepAbstract; }

  // Sets the vertex count to count (zeroed vertices) and frees the
  // per-viewport arrays; all projections become invalid. Returns false when
  // the memory could not be had (the old vertices are then kept).
  virtual bool Allocate(std::uint32_t count);
  // Frees the vertices (and connections) and sets the vertex count to 0.
  virtual void Free();

  // Draws the representation's edges in the canvas's viewport from the
  // cached projection, projecting first when the cache is not valid. Returns
  // true when a DrawLine answered non-zero and the drawing was aborted.
  virtual bool Draw(CANVAS &canvas, const DetailLevel &detail) = 0;

  // Re-evaluates the representation from its object; only the grid-based
  // classes do anything.
  virtual void Update(const GridSurface &object);

  // Refreshes of the symbol classes; each does something only in the class
  // named, so owners can refresh through a B_REP pointer.
  // CBezCurveControlEdgeRep: the four control points of a curve segment.
  virtual void UpdateCurveControls(std::span<const Vector3, 4> points);
  // BezPatchControlEdgeRep: the 16 control points of a patch, row by row.
  virtual void UpdatePatchControls(std::span<const Vector3, 16> points);
  // ParametricWireBrep: asks its wire to evaluate itself again.
  virtual void UpdateWire();
  // ParametricCircleOnSphereBrep: the circle's tilt and turn angles.
  virtual void UpdateCircle(float tilt, float turn);
  // ScaleControlEdgeRep: shaft length and head size.
  virtual void UpdateScaleControl(float shaftLength, float headSize);
  // SquareEdgeBrep: normal axis (0 X, 1 Y, 2 Z), centre and half size.
  virtual void UpdateSquare(int plane, const Vector3 &centre, float halfSize);
  // BBoxEdgeRep: the eight corners and twelve edges of a box.
  virtual void UpdateBox(const BoundingBox &box);
  // AxesEdgeBrep: centre and half length of the three axis lines.
  virtual void UpdateAxes(const Vector3 &centre, float halfLength);

  // Projects every vertex into the cache of the canvas's viewport (the
  // vertices stay unchanged) and marks that cache valid. A canvas whose index
  // names no viewport slot is ignored; so is the projection when the memory
  // of the cache cannot be had (the cache stays empty and invalid).
  void Project(CANVAS &canvas);

  // Changes of the vertices; they leave every projection cache invalid.
  void TransformAll(const Matrix4 &m);   // TransformPointInPlace per vertex
  void TranslateAll(const Vector3 &v);   // adds v
  void ScaleAll(const Vector3 &factors); // per coordinate

  // Pan and zoom of one viewport's cached picture: adds offset.x / offset.y,
  // or multiplies x and y by factors.x, then recomputes the out-of-range
  // flags. The valid flag is neither read nor changed.
  void OffsetProjection(int viewport, const Vector3 &offset);
  void ScaleProjection(int viewport, const Vector3 &factors);

  // Marks the caches of all four viewports out of date.
  void InvalidateProjections();

  std::uint32_t VertexCount() const {
    return static_cast<std::uint32_t>(vertices_.size());
  }
  // The owner fills and edits the vertices through these; it invalidates
  // the projections after a change (InvalidateProjections).
  std::span<Vector3> Vertices() { return vertices_; }
  std::span<const Vector3> Vertices() const { return vertices_; }

  // The cache of one viewport slot (empty for an invalid slot).
  std::span<const ViewPoint> Projected(int viewport) const;
  std::span<const std::uint8_t> Outside(int viewport) const;
  bool ProjectionValid(int viewport) const;

protected:
  B_REP() = default;
  B_REP(const B_REP &other);
  B_REP &operator=(const B_REP &other);

  // Projects when the canvas's cache is stale; false when the canvas's
  // index names no viewport slot or the cache could not be made.
  bool PrepareViewport(CANVAS &canvas);

  // Frees the per-viewport arrays, after a change of the vertex count; the
  // next projection into each viewport makes its own.
  void DropCaches();

  // The stride through count elements: 1 at Full, the Skip step (at least 1,
  // capped at count unless uncapped) at Skip, and the same at Box when
  // boxToo is set.
  static std::uint32_t StrideFor(const DetailLevel &detail, std::uint32_t count,
                                 bool boxToo, bool uncapped = false);

  std::vector<Vector3> vertices_;
  std::array<std::vector<ViewPoint>, kViewportSlots> projected_;
  std::array<std::vector<std::uint8_t>, kViewportSlots> outside_;
  std::array<std::uint8_t, kViewportSlots> projectionValid_{};
};

// A representation whose connectivity is an explicit index list.
class B_REP_CONNECTIONLIST : public B_REP {
protected:
  B_REP_CONNECTIONLIST() = default;
  B_REP_CONNECTIONLIST(const B_REP_CONNECTIONLIST &) = default;
  B_REP_CONNECTIONLIST &operator=(const B_REP_CONNECTIONLIST &) = default;
};

// A representation without an index list: its order of vertices is its
// connectivity.
class B_REP_PARAMETRIC : public B_REP {
protected:
  B_REP_PARAMETRIC() = default;
  B_REP_PARAMETRIC(const B_REP_PARAMETRIC &) = default;
  B_REP_PARAMETRIC &operator=(const B_REP_PARAMETRIC &) = default;
};

} // namespace tav
