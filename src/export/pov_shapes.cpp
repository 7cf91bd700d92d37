// Every object's text for POV-Ray: the object wrapper, the shapes of the
// primitives and surfaces, the CSG constructs, lights and wires. Every
// primitive is a unit shape; the wrapper writes its transformation.

#include <ostream>

#include "export/mesh_text.h"
#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/object_text.h"
#include "export/pov_object_text.h"
#include "export/pov_text_mode.h"
#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/composite.h"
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

constexpr RendererIndex kPov = RendererIndex::POV;

} // namespace

// Objects without a text of their own.
void REAL_OBJECT::ShapeToPOV(std::ostream &out) {
  out << DefaultShapeComment(kPov) << '\n';
}
void REAL_OBJECT::ExportPOV(std::ostream &, std::string_view) {}

// The classic language gets the classic text, every later one the 3.7 text
// (pov_object_text.cpp).
void HAS_TEXTURE::ExportPOV(std::ostream &out,
                            std::string_view inheritedTexture) {
  if (ClassicPovText(out))
    WriteBracedObject(out, *this, inheritedTexture, kPov,
                      &REAL_OBJECT::ShapeToPOV);
  else
    WritePovObject(out, *this, inheritedTexture);
}

void GROUP::ExportPOV(std::ostream &out, std::string_view inheritedTexture) {
  if (ClassicPovText(out))
    WriteBracedGroup(out, *this, inheritedTexture, kPov,
                     &REAL_OBJECT::ShapeToPOV, &REAL_OBJECT::ExportPOV);
  else
    WritePovGroup(out, *this, inheritedTexture);
}

void World::ExportPOV(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, WorldTexture(out, *this), &REAL_OBJECT::ExportPOV);
}

void OmniLight::ExportPOV(std::ostream &out, std::string_view) {
  WriteLightSource(out, *this);
}

void SpotLight::ExportPOV(std::ostream &out, std::string_view) {
  WriteSpotLightSource(out, *this);
}

void WIRE::ExportPOV(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, kPov);
}

void Sphere::ShapeToPOV(std::ostream &out) {
  out << "   sphere { < 0, 0, 0 >, 1 }";
}

void Cylinder::ShapeToPOV(std::ostream &out) {
  out << "   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 open }";
}

void Box::ShapeToPOV(std::ostream &out) {
  out << "   box { < 0, 0, 0 >, < 1, 1, 1 > }";
}

void Torus::ShapeToPOV(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   torus { ";
  WriteTwoNumbers(out, r.a, r.b);
  out << " }";
}

void Disc::ShapeToPOV(std::ostream &out) {
  // GetRadii gives inner, outer; POV-Ray and Rayce take outer, inner.
  const Radii r = RadiiOf(*this);
  out << "   disc { < 0, 0, 0 >, < 0, 1, 0 >, ";
  WriteTwoNumbers(out, r.b, r.a);
  out << " }";
}

void Cone::ShapeToPOV(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   cone { < 0, 0, 0 >, ";
  WriteNumber(out, r.a);
  out << ", < 0, 1, 0 >, ";
  WriteNumber(out, r.b);
  out << " open }";
}

void Paraboloid::ShapeToPOV(std::ostream &out) {
  out << "   intersection { quadric {<1,  0,  1>, <0,  0,  0>, <0, -1,  0>, "
         "0 } plane { <0, 1, 0>, 1 } }";
}

void Polynomial::ShapeToPOV(std::ostream &out) {
  out << "   " << DefinitionName();
}

void Custom::ShapeToPOV(std::ostream &out) { out << "   " << DefinitionName(); }

void HeightField::ShapeToPOV(std::ostream &out) {
  out << "   height_field { tga \"" << ImageFile() << "\" }";
}

// The patch keeps world points: they are written as stored.
void BezierPatch::ShapeToPOV(std::ostream &out) {
  out << "   bicubic_patch\n   {\n      type "
      << (PatchType() == 0 ? "1\n" : "0\n");
  out << "      flatness ";
  WriteNumber(out, Flatness());
  out << "\n      u_steps ";
  WriteUnsigned(out, PatchUSteps());
  out << "\n      v_steps ";
  WriteUnsigned(out, PatchVSteps());
  out << '\n';
  for (int i = 0; i < 4; ++i) {
    out << "      ";
    for (int j = 0; j < 4; ++j) {
      WriteVector(out, PatchPoint(*this, j, i));
      if (i != 3 || j != 3)
        out << ", ";
    }
    out << '\n';
  }
  out << "   }";
}

void Polyhedral::ShapeToPOV(std::ostream &out) {
  out << "   union\n   {";
  WriteTriangleList(out, *this);
  out << "\n   }";
}

void SolidUnion::ShapeToPOV(std::ostream &out) { out << "\nmerge\n{"; }

void SolidIntersection::ShapeToPOV(std::ostream &out) {
  out << "\nintersection\n{\n";
}

void SolidDifference::ShapeToPOV(std::ostream &out) {
  out << "\ndifference\n{";
}

void Composite::ShapeToPOV(std::ostream &out) { out << "\nunion\n{\n"; }

} // namespace tav
