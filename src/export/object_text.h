#pragma once

#include <iosfwd>
#include <string_view>

#include "document/renderer_index.h"
#include "geometry/vector3.h"

namespace tav {

class BASE3D;
class BezierPatch;
class GROUP;
class HAS_TEXTURE;
class ObjectWriters;
class OmniLight;
class REAL_OBJECT;
class SpotLight;
class WIRE;

// Pieces of object text that several dialects share; each dialect's
// writer table (pov/, polyray/, vivid/, rayce/) puts them together. The
// functions taking a format write the shapes and children through it.

// POV-Ray and Rayce: header, "object {", the shape, the transformation
// (unless the Lcs is free), "texture { t }", "}". Invisible objects write
// nothing, classes without a text in the format a comment.
void WriteBracedObject(const ObjectWriters &format, std::ostream &out,
                       HAS_TEXTURE &object, std::string_view inheritedTexture);

// POV-Ray and Rayce groups: header, the group's opening construct, the
// children with the group's texture, "}".
void WriteBracedGroup(const ObjectWriters &format, std::ostream &out,
                      GROUP &group, std::string_view inheritedTexture);

// Every child of the group with the texture as its inherited one.
void WriteChildren(const ObjectWriters &format, std::ostream &out,
                   const GROUP &group, std::string_view texture);

// Rows that several formats share (WriteObjectFn): nothing at all; the
// braced object or group; the World's children with its texture; the wire
// notice; POV-Ray's light sources.
void WriteNothing(const ObjectWriters &format, std::ostream &out,
                  REAL_OBJECT &object, std::string_view inheritedTexture);
void WriteBracedObjectRow(const ObjectWriters &format, std::ostream &out,
                          REAL_OBJECT &object,
                          std::string_view inheritedTexture);
void WriteBracedGroupRow(const ObjectWriters &format, std::ostream &out,
                         REAL_OBJECT &object,
                         std::string_view inheritedTexture);
void WriteWorldRow(const ObjectWriters &format, std::ostream &out,
                   REAL_OBJECT &object, std::string_view inheritedTexture);
void WriteWireRow(const ObjectWriters &format, std::ostream &out,
                  REAL_OBJECT &object, std::string_view inheritedTexture);
void WriteLightSourceRow(const ObjectWriters &format, std::ostream &out,
                         REAL_OBJECT &object,
                         std::string_view inheritedTexture);
void WriteSpotLightSourceRow(const ObjectWriters &format, std::ostream &out,
                             REAL_OBJECT &object,
                             std::string_view inheritedTexture);

// The texture an object passes on and writes: its own when it names one that
// is a renderer identifier, else the inherited one.
std::string_view ExportedTexture(const HAS_TEXTURE &object,
                                 std::string_view inheritedTexture);

// When the object's own texture is no renderer identifier: a comment line
// naming it, and a note. Nothing otherwise.
void WriteRefusedTexture(std::ostream &out, REAL_OBJECT &object);

// The texture the World passes to its children: its own when it is a
// renderer identifier (else a comment line, a note and no texture).
std::string_view WorldTexture(std::ostream &out, GROUP &world);

// Whether the object's shape would write a name that is no renderer
// identifier (a custom object's or polynomial's definition) or a file name
// that cannot be quoted (a height field's image).
bool HoldsRefusedName(REAL_OBJECT &object);

// For such an object: its header and a comment line in place of the
// object, and a note; true when it was one.
bool WriteRefusedObject(std::ostream &out, REAL_OBJECT &object);

// A point light for POV-Ray and Rayce: "light_source { location colour }".
void WriteLightSource(std::ostream &out, OmniLight &light);
// A spot light for POV-Ray and Rayce: the point light with its cone, aimed
// along the light's direction.
void WriteSpotLightSource(std::ostream &out, SpotLight &light);

// What a wire writes in every dialect: its header and a note that wires are
// only exported to DXF.
void WriteWireNotice(std::ostream &out, WIRE &wire, RendererIndex renderer);

// The two radii of a torus, disc or cone (GetRadii) and their number forms
// "a, b".
struct Radii {
  float a = 0.0f;
  float b = 0.0f;
};
Radii RadiiOf(const BASE3D &object);
void WriteTwoNumbers(std::ostream &out, float a, float b);

// Control point P[j][i] of a patch: row j, column i.
const Vector3 &PatchPoint(const BezierPatch &patch, int j, int i);

} // namespace tav
