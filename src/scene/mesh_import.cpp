#include "scene/mesh_import.h"

#include <istream>

#include "scene/composite.h"
#include "scene/mesh_formats.h"
#include "scene/polyhedral.h"

namespace tav {

ImportedMesh ImportMeshFile(std::istream &in, std::string_view fileTitle) {
  ImportedMesh imported;
  const MeshFormat &format = MeshFormatOf(in, fileTitle);
  if (format.read == nullptr) {
    imported.triangleFile = true;
    imported.object = std::make_unique<Polyhedral>(in, fileTitle, fileTitle);
    return imported;
  }
  MeshFileResult read = format.read(in);
  if (!read.error.empty()) {
    imported.error = std::move(read.error);
    return imported;
  }
  if (read.meshes.empty()) {
    imported.error = "the file holds no triangles";
    return imported;
  }
  auto make = [&](NamedMesh &named, std::string_view name) {
    auto polyhedral =
        std::make_unique<Polyhedral>(std::move(named.mesh), fileTitle, name);
    if (!named.note.empty())
      polyhedral->SetComments(named.note);
    return polyhedral;
  };
  if (read.meshes.size() == 1) {
    imported.object = make(read.meshes.front(), fileTitle);
    return imported;
  }
  auto composite = std::make_unique<Composite>();
  if (read.meshes.size() > composite->MaxChildren()) {
    imported.error = "the file holds " + std::to_string(read.meshes.size()) +
                     " objects, more than a composite's " +
                     std::to_string(composite->MaxChildren());
    return imported;
  }
  composite->SetName(fileTitle);
  for (std::size_t i = 0; i < read.meshes.size(); ++i) {
    NamedMesh &named = read.meshes[i];
    // An unnamed mesh takes the file's name and its place in the file.
    const std::string name = named.name.empty() ? std::string(fileTitle) + " " +
                                                      std::to_string(i + 1)
                                                : named.name;
    composite->Link(make(named, name).release());
  }
  imported.object = std::move(composite);
  return imported;
}

} // namespace tav
