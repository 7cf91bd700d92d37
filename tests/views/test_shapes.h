#pragma once

#include <memory>
#include <span>
#include <vector>

#include "representation/edge_container.h"
#include "representation/triangle_collection.h"
#include "scene/has_texture.h"

namespace tav::test {

// A scene object for drawing and picking: its SpeedBrep is the 12 edges of
// a box, and it may carry a representation of its own edges and a list of
// triangles for the hidden-surface picture.
class TestShape : public HAS_TEXTURE {
public:
  explicit TestShape(const BoundingBox &box) : box_(box) {
    RepresentationUse = kUseSpeedBrep;
    UpdateSpeedBrep();
  }

  BoundingBox LocalBounds() override { return box_; }

  // A representation of the given edges, drawn before the SpeedBrep.
  void SetEdges(std::span<const Vector3> vertices,
                std::span<const Edge> edges) {
    auto rep = std::make_unique<EdgeContainer>();
    rep->Assign(vertices, edges);
    SetRepresentation(std::move(rep));
    RepresentationUse |= kUseRepresentation;
  }

  void SetTriangles(std::vector<Vector3> vertices,
                    std::vector<Triangle> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
  }

  void Evaluate(TriangleCollection &c) override {
    if (!IsVisible())
      return;
    const auto base = c.vertexCount;
    if (!c.CountsOnly()) {
      for (std::size_t i = 0; i < vertices_.size(); ++i)
        c.vertices[base + i] = vertices_[i];
      for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle &t = triangles_[i];
        c.triangles[c.triangleCount + i] = {t.a + base, t.b + base, t.c + base};
      }
    }
    c.vertexCount += static_cast<std::uint32_t>(vertices_.size());
    c.triangleCount += static_cast<std::uint32_t>(triangles_.size());
  }

private:
  BoundingBox box_;
  std::vector<Vector3> vertices_;
  std::vector<Triangle> triangles_;
};

// The unit box moved to (x, y, z)-(x + size, y + size, z + size).
inline std::unique_ptr<TestShape> BoxAt(float x, float y, float z,
                                        float size = 1.0f) {
  return std::make_unique<TestShape>(
      BoundingBox{{x, y, z}, {x + size, y + size, z + size}});
}

} // namespace tav::test
