#include "export/pov/pov_mesh_declarations.h"

#include <ostream>
#include <sstream>

#include "export/mesh_text.h"

namespace tav {
namespace {

int Slot() {
  static const int slot = std::ios_base::xalloc();
  return slot;
}

} // namespace

PovMeshDeclarations::Use
PovMeshDeclarations::Find(const Polyhedral &mesh,
                          const TrianglesWithArea &triangles) {
  std::vector<Declared> &alike = byFingerprint_[triangles.Fingerprint()];
  for (const Declared &declared : alike) {
    if (declared.mesh == &mesh)
      return {declared.name, false};
    // The earlier mesh's text is made again only when the hashes agree; its
    // notes were given when it was written.
    std::ostringstream unused;
    if (TrianglesWithArea(unused, *declared.mesh).SameIndexedForm(triangles))
      return {declared.name, false};
  }
  alike.push_back({&mesh, "TAV_Mesh_" + std::to_string(++count_)});
  return {alike.back().name, true};
}

ScopedPovMeshDeclarations::ScopedPovMeshDeclarations(
    std::ostream &out, PovMeshDeclarations &declarations)
    : out_(out), previous_(out.pword(Slot())) {
  out_.pword(Slot()) = &declarations;
}

ScopedPovMeshDeclarations::~ScopedPovMeshDeclarations() {
  out_.pword(Slot()) = previous_;
}

PovMeshDeclarations *MeshDeclarationsOf(std::ostream &out) {
  return static_cast<PovMeshDeclarations *>(out.pword(Slot()));
}

} // namespace tav
