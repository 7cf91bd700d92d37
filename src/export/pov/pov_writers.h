#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace tav {

class BASE3D;
class ObjectWriters;

// POV-Ray's object text, one table per language. The classic table is the
// language of versions before 3; the POV-Ray 3.7 table starts from it and
// replaces the rows of the textured objects and groups.
const ObjectWriters &ClassicPovWriters();
const ObjectWriters &Pov37Writers();
// The table of the stream's language (pov_text_mode.h).
const ObjectWriters &PovWritersFor(std::ostream &out);
// Every POV-Ray table.
std::vector<const ObjectWriters *> PovWriterTables();

// The POV-Ray 3.7 text of the objects, written where the file's language is
// not the classic one (pov_text_mode.h). It renders what the views show:
// - a sheared object gets its whole Lcs as "matrix < ... >", which keeps the
//   shear that scale, rotate and translate lose;
// - polygons, blobs and trimmed surfaces get shapes of their own;
// - a group or mesh that writes one object writes it alone in
//   "object { }", one that writes none writes only its comment header, as
//   POV-Ray warns of CSG with fewer than two objects;
// - a mesh is a mesh2 that the scene file declares once at its top level
//   (pov_mesh_declarations.h) and its object uses by name; triangles
//   without an area as written are left out, and counted in a comment line
//   of their mesh, as POV-Ray warns of them.
// Everything else is the classic text.

// "\n\n   scale ...\n   rotate ...\n   translate ...\n" as the classic text
// has them, or for a sheared Lcs "\n\n   matrix < ... >\n" with its twelve
// numbers (rows 0 to 3, columns 0 to 2).
void WritePovTransform(std::ostream &out, const BASE3D &object);

} // namespace tav
