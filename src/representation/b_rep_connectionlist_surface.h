#pragma once

#include <span>
#include <vector>

#include "representation/b_rep.h"

namespace tav {

// Vertices joined by a triangle list; the form the hidden-surface picture
// collects.
class B_REP_CONNECTIONLIST_SURFACE : public B_REP_CONNECTIONLIST {
public:
  B_REP_CONNECTIONLIST_SURFACE() = default;
  B_REP_CONNECTIONLIST_SURFACE(std::span<const Vector3> vertices,
                               std::span<const Triangle> triangles);
  B_REP_CONNECTIONLIST_SURFACE(const B_REP_CONNECTIONLIST_SURFACE &) = default;
  B_REP_CONNECTIONLIST_SURFACE &
  operator=(const B_REP_CONNECTIONLIST_SURFACE &) = default;

  B_REP_CONNECTIONLIST_SURFACE *AsSurfaceList() override { return this; }

  // Triangle lists can be large (mesh files): when the memory cannot be had
  // the message "Not enough memory" is shown, owned by the main window, and
  // the representation keeps the vertices it had.
  bool Allocate(std::uint32_t count) override;
  void Free() override;

  // Draws the three sides of the triangles 0, s, 2s, ... whose three
  // corners are inside the drawable range; s is the Skip step capped at the
  // triangle count. Triangles naming a vertex beyond the vertex count are
  // left out.
  bool Draw(CANVAS &canvas, const DetailLevel &detail) override;

  // Sets the triangle count (zeroed triangles); false, with the same
  // message, when the memory cannot be had.
  bool AllocateTriangles(std::uint32_t count);

  // Replaces vertices and triangles by copies of the given ones.
  void Assign(std::span<const Vector3> vertices,
              std::span<const Triangle> triangles);

  // Takes the arrays over as its vertices and triangles, without a copy.
  void Adopt(std::vector<Vector3> &&vertices,
             std::vector<Triangle> &&triangles);

  // Adds the other representation's vertices and triangles, the indices
  // raised by the old vertex count.
  void Append(const B_REP_CONNECTIONLIST_SURFACE &other);

  std::uint32_t TriangleCount() const {
    return static_cast<std::uint32_t>(triangles_.size());
  }
  std::span<Triangle> Triangles() { return triangles_; }
  std::span<const Triangle> Triangles() const { return triangles_; }

protected:
  std::vector<Triangle> triangles_;
};

} // namespace tav
