// Every object's text for Polyray: the object wrapper with the shear of the
// transformation and the bare texture name, the shapes, the groups as
// objects of joined children, lights and wires.

#include <cstdint>
#include <ostream>
#include <string>

#include "export/mesh_text.h"
#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/object_text.h"
#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/cone.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/group.h"
#include "scene/height_field.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/polyhedral.h"
#include "scene/polynomial.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/torus.h"
#include "scene/trimmed_surface.h"
#include "scene/wire.h"
#include "scene/world.h"

namespace tav {
namespace {

constexpr RendererIndex kPolyray = RendererIndex::Polyray;

// Whether the child writes anything into a Polyray file: a join next to a
// child that writes nothing would leave an operator without an operand.
bool WritesPolyrayText(REAL_OBJECT &child) {
  if (child.AsOmniLight() != nullptr || child.AsSpotLight() != nullptr ||
      child.AsWire() != nullptr)
    return true;
  return child.AsHasTexture() != nullptr && child.IsVisible();
}

// The join and the second child of a trimmed surface. The trimming solid
// cuts the surface even while it is hidden in the views.
void WriteTrimmingSolid(std::ostream &out, TRIMMED_SURFACE &surface,
                        std::string_view texture) {
  out << PolyrayJoin(surface);
  if (surface.ChildCount() < 2)
    return;
  REAL_OBJECT *solid = surface.Child(1);
  const bool hidden = solid->IsHidden();
  solid->SetHidden(false);
  solid->ExportPolyray(out, texture);
  solid->SetHidden(hidden);
}

// The triangles as polygons joined by '+'.
void WritePolygonList(std::ostream &out, const Polyhedral &mesh) {
  TriangleText text(out);
  bool first = true;
  ForEachTriangle(out, mesh,
                  [&](const VertexTexts &vertex, std::uint32_t a,
                      std::uint32_t b, std::uint32_t c) {
                    char *p = text.Reserve();
                    p = TriangleText::Put(p,
                                          first ? "\n      object { polygon 3"
                                                : "\n    + object { polygon 3");
                    first = false;
                    for (const std::uint32_t corner : {a, b, c}) {
                      p = TriangleText::Put(p, ", ");
                      p = vertex.Put(p, corner);
                    }
                    p = TriangleText::Put(p, " }");
                    text.Commit(p);
                  });
}

// The header and the opening of a group's or a trimmed surface's object
// block; gives the texture that its parts inherit.
std::string OpenPolyrayBlock(std::ostream &out, HAS_TEXTURE &object,
                             std::string_view inheritedTexture) {
  WriteObjectHeader(out, object);
  out << "\nobject\n{\n";
  return std::string(ExportedTexture(object, inheritedTexture));
}

// A light's header, its keyword, colour and location.
void WritePolyrayLightStart(std::ostream &out, LIGHT &light,
                            std::string_view keyword) {
  WriteObjectHeader(out, light);
  out << '\n' << keyword << ' ';
  WriteColour(out, light.Colour.red, light.Colour.green, light.Colour.blue);
  out << ", ";
  WriteVector(out, light.GetLocation());
}

} // namespace

// Objects without a text of their own.
void REAL_OBJECT::ShapeToPolyray(std::ostream &out) {
  out << DefaultShapeComment(kPolyray) << '\n';
}
void REAL_OBJECT::ExportPolyray(std::ostream &, std::string_view) {}

void HAS_TEXTURE::ExportPolyray(std::ostream &out,
                                std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  if (!HasRendererText(*this, kPolyray)) {
    WriteSkippedObject(out, *this, kPolyray);
    return;
  }
  if (WriteRefusedObject(out, *this))
    return;
  WriteObjectHeader(out, *this);
  out << "\nobject\n{\n";
  ShapeToPolyray(out);
  if (!HasFreeLcs())
    WriteTransformWithShear(out, *this);
  // Polyray takes the bare declared name.
  out << "\n   " << ExportedTexture(*this, inheritedTexture) << '\n';
  out << "}\n";
}

void GROUP::ExportPolyray(std::ostream &out,
                          std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  const std::string texture = OpenPolyrayBlock(out, *this, inheritedTexture);
  const std::string_view join = PolyrayJoin(*this);
  bool first = true;
  for (REAL_OBJECT *child : Children()) {
    if (!WritesPolyrayText(*child))
      continue;
    // What stands for a refused object is a comment, no operand.
    if (HoldsRefusedName(*child)) {
      child->ExportPolyray(out, texture);
      continue;
    }
    if (!first)
      out << join;
    first = false;
    child->ExportPolyray(out, texture);
  }
  out << "}\n";
}

void TRIMMED_SURFACE::ExportPolyray(std::ostream &out,
                                    std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  const std::string texture = OpenPolyrayBlock(out, *this, inheritedTexture);
  // Without its surface the solid would stand alone, and it only cuts.
  // A refused surface is only a comment: the solid has nothing to cut.
  if (ChildCount() > 0 && WritesPolyrayText(*Child(0))) {
    Child(0)->ExportPolyray(out, texture);
    if (!HoldsRefusedName(*Child(0)))
      WriteTrimmingSolid(out, *this, texture);
  }
  out << "}\n";
}

void World::ExportPolyray(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, WorldTexture(out, *this),
                &REAL_OBJECT::ExportPolyray);
}

void OmniLight::ExportPolyray(std::ostream &out, std::string_view) {
  WritePolyrayLightStart(out, *this, "light");
  out << '\n';
}

// Polyray's spot light: colour, location, the point it shines at, the
// tightness of its edge, then the hotspot and falloff angles.
void SpotLight::ExportPolyray(std::ostream &out, std::string_view) {
  WritePolyrayLightStart(out, *this, "spot_light");
  out << ", ";
  WriteVector(out, GetLocation() + Direction());
  out << ", 1, ";
  WriteNumber(out, kHotspotAngle);
  out << ", ";
  WriteNumber(out, kFalloffAngle);
  out << '\n';
}

void WIRE::ExportPolyray(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, kPolyray);
}

void Sphere::ShapeToPolyray(std::ostream &out) {
  out << "   sphere < 0, 0, 0 >, 1";
}

void Cylinder::ShapeToPolyray(std::ostream &out) {
  out << "   cylinder < 0, 0, 0 >, < 0, 1, 0 >, 1";
}

void Box::ShapeToPolyray(std::ostream &out) {
  out << "   box < 0, 0, 0 >, < 1, 1, 1 >";
}

void Torus::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   torus ";
  WriteTwoNumbers(out, r.a, r.b);
  out << ", <0, 0, 0>, <0, 1, 0>\n   root_solver Sturm";
}

void Disc::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   disc < 0, 0, 0 >, < 0, 1, 0 >, ";
  WriteTwoNumbers(out, r.a, r.b);
}

void Cone::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   cone < 0, 0, 0 >, ";
  WriteNumber(out, r.a);
  out << ", < 0, 1, 0 >, ";
  WriteNumber(out, r.b);
}

void Paraboloid::ShapeToPolyray(std::ostream &out) {
  out << "   parabola < 0, 0, 0 >, < 0, 1, 0 >, 1";
}

void Polynomial::ShapeToPolyray(std::ostream &out) {
  out << "   " << DefinitionName();
  if (rootSolver != kRootSolverDefault) {
    out << "\n   root_solver ";
    switch (rootSolver) {
    case kRootSolverFerrari:
      out << "Ferrari";
      break;
    case kRootSolverVieta:
      out << "Vieta";
      break;
    case kRootSolverSturm:
      out << "Sturm";
      break;
    default:
      break;
    }
  }
  out << "\n   u_steps ";
  WriteUnsigned(out, static_cast<std::uint16_t>(uSteps));
  out << "\n   v_steps ";
  WriteUnsigned(out, static_cast<std::uint16_t>(vSteps));
  out << "\n   w_steps ";
  WriteUnsigned(out, static_cast<std::uint16_t>(wSteps));
}

void Custom::ShapeToPolyray(std::ostream &out) { ShapeToPOV(out); }

void HeightField::ShapeToPolyray(std::ostream &out) {
  out << (IsSmooth() ? "   smooth_height_field " : "   height_field ") << '"'
      << ImageFile() << '"';
}

void BezierPatch::ShapeToPolyray(std::ostream &out) {
  out << "   bezier " << (PatchType() == 0 ? '2' : '1') << ", ";
  WriteNumber(out, Flatness());
  out << ", ";
  WriteUnsigned(out, PatchUSteps());
  out << ", ";
  WriteUnsigned(out, PatchVSteps());
  out << '\n';
  for (int i = 0; i < 4; ++i) {
    out << "   ";
    for (int j = 0; j < 4; ++j) {
      out << ", ";
      WriteVector(out, PatchPoint(*this, j, i));
    }
    out << '\n';
  }
}

void Polyhedral::ShapeToPolyray(std::ostream &out) {
  out << "   object\n   {";
  WritePolygonList(out, *this);
  out << "\n   }";
}

} // namespace tav
