#pragma once

#include <iosfwd>

#include "scene/mesh_file.h"

namespace tav {

// Reads a Wavefront OBJ file: the vertices ("v x y z", further numbers
// passed over) and the faces ("f" with corners "v", "v/vt", "v//vn" or
// "v/vt/vn"; negative indices count back from the last vertex so far),
// polygons of any corner count split into triangles in their plane. "o" and
// "g" start a new mesh of that name; "usemtl" names go into the mesh's note.
// Texture coordinates, normals and other statements are passed over. A line
// that cannot be read refuses the file: a vertex without three finite
// numbers, a face with fewer than three corners, an index of no vertex.
MeshFileResult ReadObjFile(std::istream &in);

} // namespace tav
