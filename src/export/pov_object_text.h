#pragma once

#include <iosfwd>
#include <string_view>

namespace tav {

class BASE3D;
class GROUP;
class HAS_TEXTURE;
class REAL_OBJECT;

// The POV-Ray 3.7 text of the objects, written where the file's language is
// not the classic one (pov_text_mode.h). It renders what the views show:
// - a sheared object gets its whole Lcs as "matrix < ... >", which keeps the
//   shear that scale, rotate and translate lose;
// - polygons, blobs and trimmed surfaces get shapes of their own;
// - a group or mesh that writes one object writes it alone in
//   "object { }", one that writes none writes only its comment header, as
//   POV-Ray warns of CSG with fewer than two objects;
// - triangles without an area as written are left out, and counted in a
//   comment line of their mesh, as POV-Ray warns of them.
// Everything else is the classic text.

// Every textured object but the groups.
void WritePovObject(std::ostream &out, HAS_TEXTURE &object,
                    std::string_view inheritedTexture);
// Every group but the World.
void WritePovGroup(std::ostream &out, GROUP &group,
                   std::string_view inheritedTexture);

// Whether the object's text on out holds something POV-Ray renders (an
// object or a light) rather than comments alone.
bool WritesPovObject(std::ostream &out, REAL_OBJECT &object);

// "\n\n   scale ...\n   rotate ...\n   translate ...\n" as the classic text
// has them, or for a sheared Lcs "\n\n   matrix < ... >\n" with its twelve
// numbers (rows 0 to 3, columns 0 to 2).
void WritePovTransform(std::ostream &out, const BASE3D &object);

} // namespace tav
