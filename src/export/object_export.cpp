#include "export/object_export.h"

#include <ostream>

#include "export/number_forms.h"
#include "geometry/transform_components.h"
#include "scene/group.h"

namespace tav {
namespace {

// Type numbers of the classes with a text of their own.
enum : std::uint16_t {
  kCustom = 50,
  kSphere = 100,
  kBox = 101,
  kCylinder = 102,
  kPolynomial = 103,
  kParaboloid = 104,
  kDisc = 106,
  kTorus = 107,
  kCone = 108,
  kUnion = 221,
  kIntersection = 222,
  kDifference = 223,
  kBezierPatch = 300,
  kPolyhedral = 320,
  kHeightField = 340,
  kComposite = 600,
};

bool HasPOVText(std::uint16_t type) {
  switch (type) {
  case kCustom:
  case kSphere:
  case kBox:
  case kCylinder:
  case kPolynomial:
  case kParaboloid:
  case kDisc:
  case kTorus:
  case kCone:
  case kUnion:
  case kIntersection:
  case kDifference:
  case kBezierPatch:
  case kPolyhedral:
  case kHeightField:
  case kComposite:
    return true;
  default:
    return false;
  }
}

bool HasRayceText(std::uint16_t type) {
  switch (type) {
  case kPolynomial:
  case kBezierPatch:
  case kHeightField:
    return false;
  default:
    return HasPOVText(type);
  }
}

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
  out << "\n/*\n" << comments << "\n*/";
}

void WriteObjectHeader(std::ostream &out, REAL_OBJECT &object) {
  out << "\n// Object type: " << object.ClassName()
      << "\n// Name: " << object.GetName();
  WriteComments(out, object);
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
  if (group.AsSurfaceSolidDifference() != nullptr)
    return "\n-";
  if (group.AsSurfaceSolidIntersection() != nullptr)
    return "\n*";
  return group.PolyrayOperator();
}

bool HasRendererText(REAL_OBJECT &object, RendererIndex renderer) {
  const std::uint16_t type = object.TypeId();
  switch (renderer) {
  case RendererIndex::POV:
    return HasPOVText(type);
  case RendererIndex::Rayce:
    return HasRayceText(type);
  case RendererIndex::Vivid:
    return true;
  case RendererIndex::Polyray:
  default:
    // Every group is an object of joined children in Polyray.
    return object.AsGroup() != nullptr || HasPOVText(type);
  }
}

std::string_view DefaultShapeComment(RendererIndex renderer) {
  switch (renderer) {
  case RendererIndex::POV:
    return "// REAL_OBJECT::ShapeToPOV(ofstream& outfile);";
  case RendererIndex::Vivid:
    return "// REAL_OBJECT::ShapeToVivid(ofstream& outfile);";
  case RendererIndex::Rayce:
    return "// REAL_OBJECT::ShapeToRayce(ofstream& outfile);";
  case RendererIndex::Polyray:
  default:
    return "// REAL_OBJECT::ShapeToPolyray(ofstream& outfile);";
  }
}

void WriteSkippedObject(std::ostream &out, REAL_OBJECT &object,
                        RendererIndex renderer) {
  WriteObjectHeader(out, object);
  out << '\n' << DefaultShapeComment(renderer) << '\n';
}

} // namespace tav
