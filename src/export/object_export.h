#pragma once

#include <iosfwd>
#include <string_view>

#include "document/renderer_index.h"

namespace tav {

class BASE3D;
class GROUP;
class REAL_OBJECT;

// The pieces every object writes into a renderer's scene text. The text is
// written with plain line feeds; the file stream turns them into carriage
// return and line feed.

// "\n// Object type: " class "\n// Name: " name (on one line), then the
// comments, then a line naming an own texture that is no renderer
// identifier. The numbers written after it are the object's in the export
// notes.
void WriteObjectHeader(std::ostream &out, REAL_OBJECT &object);
// "\n/*\n" comments "\n*/" when the object has comments, with every "*/"
// and "/*" in them broken up; otherwise nothing.
void WriteComments(std::ostream &out, const REAL_OBJECT &object);
// Scale, rotation (degrees) and translation of the object's Lcs; the shear
// is lost (POV-Ray and Rayce).
void WriteTransform(std::ostream &out, const BASE3D &object);
// The same with the three shear factors (Polyray).
void WriteTransformWithShear(std::ostream &out, const BASE3D &object);

// The text between two children of a group in Polyray.
std::string_view PolyrayJoin(GROUP &group);

// The comment that stands for a shape a renderer cannot be given.
std::string_view DefaultShapeComment(RendererIndex renderer);

// What a visible object without a text in the renderer writes: its header
// and the default shape comment on a line of its own.
void WriteSkippedObject(std::ostream &out, REAL_OBJECT &object,
                        RendererIndex renderer);

} // namespace tav
