// Every object's text for Rayce: the object wrapper (as POV-Ray's), the
// shapes, most of them as POV-Ray writes them, the CSG constructs, lights
// and wires.

#include <cmath>
#include <ostream>
#include <string>

#include "export/mesh_text.h"
#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/object_text.h"
#include "scene/box.h"
#include "scene/composite.h"
#include "scene/cone.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/group.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/polyhedral.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/torus.h"
#include "scene/wire.h"
#include "scene/world.h"

namespace tav {
namespace {

constexpr RendererIndex kRayce = RendererIndex::Rayce;

} // namespace

// Objects without a text of their own.
void REAL_OBJECT::ShapeToRayce(std::ostream &out) {
  out << DefaultShapeComment(kRayce) << '\n';
}
void REAL_OBJECT::ExportRayce(std::ostream &, std::string_view) {}

void HAS_TEXTURE::ExportRayce(std::ostream &out,
                              std::string_view inheritedTexture) {
  WriteBracedObject(out, *this, inheritedTexture, kRayce,
                    &REAL_OBJECT::ShapeToRayce);
}

void GROUP::ExportRayce(std::ostream &out, std::string_view inheritedTexture) {
  WriteBracedGroup(out, *this, inheritedTexture, kRayce,
                   &REAL_OBJECT::ShapeToRayce, &REAL_OBJECT::ExportRayce);
}

void SolidDifference::ExportRayce(std::ostream &out,
                                  std::string_view inheritedTexture) {
  // A minus the union of the others: the intersection of A with the
  // inverted union.
  if (!IsVisible())
    return;
  WriteObjectHeader(out, *this);
  out << "\nintersection\n{\n";
  const std::string texture(ExportedTexture(*this, inheritedTexture));
  if (ChildCount() > 0)
    Child(0)->ExportRayce(out, texture);
  out << "union {\n";
  for (std::size_t i = 1; i < ChildCount(); ++i)
    Child(i)->ExportRayce(out, texture);
  out << "   inverse\n}\n";
  out << "}\n";
}

void World::ExportRayce(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, WorldTexture(out, *this),
                &REAL_OBJECT::ExportRayce);
}

void OmniLight::ExportRayce(std::ostream &out, std::string_view) {
  WriteLightSource(out, *this);
}

void SpotLight::ExportRayce(std::ostream &out, std::string_view) {
  WriteSpotLightSource(out, *this);
}

void WIRE::ExportRayce(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, kRayce);
}

void Sphere::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Cylinder::ShapeToRayce(std::ostream &out) {
  out << "   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 }";
}

void Box::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Torus::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Disc::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Cone::ShapeToRayce(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  const float d = r.a - r.b;
  if (!(std::fabs(d) > 0.001)) {
    out << "   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, ";
    WriteNumber(out, r.a);
    out << " }";
    return;
  }
  // The double cone x^2 - y^2 + z^2 = 0 stretched along y and moved so
  // that its radius is a at y = 0 and b at y = 1, cut by both end planes.
  const float s = 1.0f / std::fabs(d);
  const float c = r.a / d;
  out << "   intersection\n   {\n      quadric\n      {\n"
         "         < 1, -1, 1 >, < 0 >, < 0 >, 0\n"
         "         scale < 1, ";
  WriteNumber(out, s);
  out << ", 1 >\n         translate < 0, ";
  WriteNumber(out, c);
  out << ", 0 >\n      }\n"
         "      plane { < 0, 1, 0 >, 1 }\n"
         "      plane { < 0, -1, 0 >, 0 }\n"
         "   }";
}

void Paraboloid::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Custom::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Polyhedral::ShapeToRayce(std::ostream &out) {
  out << "   composite\n   {";
  WriteTriangleList(out, *this);
  out << "\n   }";
}

void SolidUnion::ShapeToRayce(std::ostream &out) { out << "\nunion\n{"; }

void SolidIntersection::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Composite::ShapeToRayce(std::ostream &out) { out << "\ncomposite\n{\n"; }

} // namespace tav
