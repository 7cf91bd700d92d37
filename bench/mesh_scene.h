#pragma once

// The big scene of the scene-file and undo benchmarks.

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "document/scene.h"
#include "representation/polyhedral_container.h"
#include "scene/polyhedral.h"
#include "scene/world.h"

namespace tav::bench {

// A scene whose one polyhedral surface holds a grid of 708 x 708 vertices
// and its 999,698 triangles: the stored container is nearly all of the
// file (about 24 MB).
inline std::unique_ptr<Scene> MeshScene() {
  constexpr std::uint32_t kSide = 708;
  std::vector<Vector3> vertices;
  vertices.reserve(kSide * kSide);
  for (std::uint32_t i = 0; i < kSide; ++i)
    for (std::uint32_t j = 0; j < kSide; ++j)
      vertices.push_back({static_cast<float>(i), static_cast<float>(i ^ j),
                          static_cast<float>(j)});
  std::vector<Triangle> triangles;
  triangles.reserve(2 * (kSide - 1) * (kSide - 1));
  for (std::uint32_t i = 0; i + 1 < kSide; ++i) {
    for (std::uint32_t j = 0; j + 1 < kSide; ++j) {
      const std::uint32_t d = i * kSide + j;
      triangles.push_back({d, d + kSide, d + kSide + 1});
      triangles.push_back({d, d + kSide + 1, d + 1});
    }
  }
  auto container = std::make_unique<PolyhedralContainer>();
  container->Assign(vertices, triangles);
  std::istringstream none;
  auto mesh = std::make_unique<Polyhedral>(none, "grid.tri", "grid");
  mesh->SetRepresentation(std::move(container));
  mesh->SetRepresentationUse(kUseRepresentation);
  auto scene = std::make_unique<Scene>();
  scene->World().Link(mesh.release());
  return scene;
}

} // namespace tav::bench
