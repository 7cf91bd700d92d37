#include "export/object_export.h"

#include <ostream>

#include "export/export_notes.h"
#include "export/number_forms.h"
#include "export/object_text.h"
#include "export/renderer_dialect.h"
#include "export/renderer_text.h"
#include "geometry/transform_components.h"
#include "scene/group.h"
#include "scene/object_cast.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"

namespace tav {
namespace {

void WriteTriple(std::ostream &out, std::string_view label, const Vector3 &v,
                 bool angles) {
  out << label;
  if (angles)
    WriteAngles(out, v);
  else
    WriteVector(out, v);
}

} // namespace

void WriteComments(std::ostream &out, const REAL_OBJECT &object) {
  const std::string_view comments = object.GetComments();
  if (comments.empty())
    return;
  out << "\n/*\n" << BlockCommentText(comments) << "\n*/";
}

void WriteObjectHeader(std::ostream &out, REAL_OBJECT &object) {
  BeginNotesFor(out, object);
  out << "\n// Object type: " << object.ClassName()
      << "\n// Name: " << SingleLineText(object.GetName());
  WriteComments(out, object);
  WriteRefusedTexture(out, object);
}

void WriteTransform(std::ostream &out, const BASE3D &object) {
  const TransformComponents parts = Decompose(object.GetLcs());
  WriteTriple(out, "\n\n   scale ", parts.scale, false);
  WriteTriple(out, "\n   rotate ", parts.rotation, true);
  WriteTriple(out, "\n   translate ", parts.translation, false);
  out << '\n';
}

void WriteTransformWithShear(std::ostream &out, const BASE3D &object) {
  const TransformComponents parts = Decompose(object.GetLcs());
  out << '\n';
  WriteTriple(out, "\n   scale ", parts.scale, false);
  out << "\n   shear 0, 0, ";
  WriteComponent(out, parts.shear.xy);
  out << ", 0, ";
  WriteComponent(out, parts.shear.xz);
  out << ", ";
  WriteComponent(out, parts.shear.yz);
  WriteTriple(out, "\n   rotate ", parts.rotation, true);
  WriteTriple(out, "\n   translate ", parts.translation, false);
  out << '\n';
}

std::string_view PolyrayJoin(GROUP &group) {
  // The trimmed surfaces cut their surface with the solid; the group's
  // operator of the object model is only a line feed for them.
  if (IsObjectOf<SurfaceSolidDifference>(group))
    return "\n-";
  if (IsObjectOf<SurfaceSolidIntersection>(group))
    return "\n*";
  return group.PolyrayOperator();
}

std::string_view DefaultShapeComment(RendererIndex renderer) {
  return DialectFor(renderer).defaultShapeComment;
}

void WriteSkippedObject(std::ostream &out, REAL_OBJECT &object,
                        RendererIndex renderer) {
  WriteObjectHeader(out, object);
  out << '\n' << DefaultShapeComment(renderer) << '\n';
}

} // namespace tav
