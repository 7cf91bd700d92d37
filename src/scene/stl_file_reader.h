#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

#include "scene/mesh_file.h"

namespace tav {

// Whether the start of a file with the size fileBytes is that of a binary
// STL file: an 80-byte header and a triangle count that gives the file's
// size exactly. Such a file may start with "solid" as the text form does.
bool IsBinaryStl(std::span<const std::uint8_t> start, std::uint64_t fileBytes);

// Reads an STL file, binary or text: binary when it does not start with
// "solid" or when its size is that of the binary triangles it counts
// (IsBinaryStl). Each text "solid" becomes a mesh of its name; a binary file
// is one mesh. A facet's normal is passed over, and a facet of more than
// three vertices is split into triangles in its plane. A truncated binary
// file, a coordinate that is not a finite number, and a text line out of its
// place refuse the file.
MeshFileResult ReadStlFile(std::istream &in);

} // namespace tav
