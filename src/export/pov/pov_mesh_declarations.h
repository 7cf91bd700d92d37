#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace tav {

class Polyhedral;
class TrianglesWithArea;

// The meshes a POV-Ray scene file declares: each indexed form once, under a
// name TAV makes (TAV_Mesh_1, TAV_Mesh_2, ...), never an object's own name,
// which may be no identifier or clash with one of the include files.
class PovMeshDeclarations {
public:
  struct Use {
    std::string name;
    // Whether the name still has to be declared.
    bool declare = false;
  };
  // The name of the mesh's indexed form; triangles are the mesh's.
  Use Find(const Polyhedral &mesh, const TrianglesWithArea &triangles);

  // Where new declarations go: the file at its top level while the objects
  // are walked once before their text, else (null) where the mesh is.
  std::ostream *Hoist() const { return hoist_; }
  void SetHoist(std::ostream *hoist) { hoist_ = hoist; }

private:
  struct Declared {
    const Polyhedral *mesh;
    std::string name;
  };
  std::unordered_map<std::uint64_t, std::vector<Declared>> byFingerprint_;
  std::size_t count_ = 0;
  std::ostream *hoist_ = nullptr;
};

// The declarations of the file written to the stream, for the scope.
class ScopedPovMeshDeclarations {
public:
  ScopedPovMeshDeclarations(std::ostream &out,
                            PovMeshDeclarations &declarations);
  ~ScopedPovMeshDeclarations();
  ScopedPovMeshDeclarations(const ScopedPovMeshDeclarations &) = delete;
  ScopedPovMeshDeclarations &
  operator=(const ScopedPovMeshDeclarations &) = delete;

private:
  std::ostream &out_;
  void *previous_;
};

// Those of the stream; null outside a scene file.
PovMeshDeclarations *MeshDeclarationsOf(std::ostream &out);

} // namespace tav
