#pragma once

#include <memory>
#include <span>

#include "representation/edge_container.h"
#include "scene/has_texture.h"

namespace tav::bench {

// An object of a benchmark scene drawn from a plain list of edges.
class EdgeListObject : public HAS_TEXTURE {
protected:
  void UseEdges(std::span<const Vector3> vertices,
                std::span<const Edge> edges) {
    auto rep = std::make_unique<EdgeContainer>();
    rep->Assign(vertices, edges);
    SetRepresentation(std::move(rep));
    RepresentationUse = kUseRepresentation;
  }
};

} // namespace tav::bench
