// libFuzzer target: the triangle file reader on arbitrary bytes. What it
// reads must be a sound mesh, and a mesh it reads must import, save and load
// again without a problem.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "document/scene.h"
#include "persistence/scene_file.h"
#include "representation/b_rep.h"
#include "scene/polyhedral.h"
#include "scene/triangle_file_reader.h"
#include "scene/world.h"

namespace {

bool Finite(const tav::Vector3 &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Inside(const tav::Vector3 &v, const tav::BoundingBox &box) {
  return v.x >= box.min.x && v.y >= box.min.y && v.z >= box.min.z &&
         v.x <= box.max.x && v.y <= box.max.y && v.z <= box.max.z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  std::istringstream in(text);
  const tav::TriangleFileResult result = tav::ReadTriangleFile(in);
  using Status = tav::TriangleFileResult::Status;
  const tav::TriangleMesh &mesh = result.mesh;
  if (result.status == Status::kBadLine &&
      result.badTriangle != mesh.triangles.size() + 1)
    __builtin_trap(); // the bad line is the one after the triangles read
  for (const tav::Vector3 &v : mesh.vertices) {
    if (!Finite(v) || !Inside(v, mesh.bounds))
      __builtin_trap(); // every vertex is a finite number within the box
  }
  for (const tav::Triangle &t : mesh.triangles) {
    if (t.a >= mesh.vertices.size() || t.b >= mesh.vertices.size() ||
        t.c >= mesh.vertices.size())
      __builtin_trap(); // every corner is a vertex
  }
  if (result.status != Status::kOutOfMemory &&
      mesh.vertices.size() > 3 * mesh.triangles.size())
    __builtin_trap(); // no vertex without a triangle

  // As the import command: the mesh in a scene, saved and read back.
  std::istringstream again(text);
  auto polyhedral =
      std::make_unique<tav::Polyhedral>(again, "FUZZ.TRI", "FUZZ.TRI");
  if (polyhedral->GetRepresentation() == nullptr) {
    if (!mesh.triangles.empty())
      __builtin_trap(); // triangles read are triangles imported
    return 0;
  }
  tav::Scene scene;
  scene.World().Link(polyhedral.release());
  std::string refusal;
  const std::optional<std::vector<std::uint8_t>> bytes =
      tav::SceneFileBytes(scene, refusal);
  if (!bytes) {
    std::fprintf(stderr, "refused: %s\n", refusal.c_str());
    __builtin_trap(); // an imported mesh can be saved
  }
  const tav::SceneLoadResult loaded = tav::LoadScene(*bytes, "FUZZ.TAV");
  if (loaded.problem != tav::SceneReadProblem::kNone)
    __builtin_trap(); // and the saved file reads back whole
  return 0;
}
