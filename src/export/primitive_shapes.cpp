// The shapes of the solid primitives in the renderers' syntax. Every
// primitive is a unit shape; the wrapper writes its transformation.

#include <cmath>
#include <cstdint>
#include <ostream>

#include "export/number_forms.h"
#include "scene/box.h"
#include "scene/cone.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/paraboloid.h"
#include "scene/polynomial.h"
#include "scene/sphere.h"
#include "scene/torus.h"

namespace tav {
namespace {

struct Radii {
  float a = 0.0f;
  float b = 0.0f;
};

Radii RadiiOf(const BASE3D &object) {
  Radii radii;
  object.GetRadii(radii.a, radii.b);
  return radii;
}

// "   keyword " a ", " b: the two radii in number form.
void WriteTwoNumbers(std::ostream &out, float a, float b) {
  WriteNumber(out, a);
  out << ", ";
  WriteNumber(out, b);
}

constexpr std::string_view kParaboloidText =
    "   intersection { quadric {<1,  0,  1>, <0,  0,  0>, <0, -1,  0>, 0 } "
    "plane { <0, 1, 0>, 1 } }";

} // namespace

void Sphere::ShapeToPOV(std::ostream &out) {
  out << "   sphere { < 0, 0, 0 >, 1 }";
}
void Sphere::ShapeToPolyray(std::ostream &out) {
  out << "   sphere < 0, 0, 0 >, 1";
}
void Sphere::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Cylinder::ShapeToPOV(std::ostream &out) {
  out << "   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 open }";
}
void Cylinder::ShapeToPolyray(std::ostream &out) {
  out << "   cylinder < 0, 0, 0 >, < 0, 1, 0 >, 1";
}
void Cylinder::ShapeToRayce(std::ostream &out) {
  out << "   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 }";
}

void Box::ShapeToPOV(std::ostream &out) {
  out << "   box { < 0, 0, 0 >, < 1, 1, 1 > }";
}
void Box::ShapeToPolyray(std::ostream &out) {
  out << "   box < 0, 0, 0 >, < 1, 1, 1 >";
}
void Box::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Torus::ShapeToPOV(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   torus { ";
  WriteTwoNumbers(out, r.a, r.b);
  out << " }";
}
void Torus::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   torus ";
  WriteTwoNumbers(out, r.a, r.b);
  out << ", <0, 0, 0>, <0, 1, 0>\n   root_solver Sturm";
}
void Torus::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Disc::ShapeToPOV(std::ostream &out) {
  // GetRadii gives inner, outer; POV-Ray and Rayce take outer, inner.
  const Radii r = RadiiOf(*this);
  out << "   disc { < 0, 0, 0 >, < 0, 1, 0 >, ";
  WriteTwoNumbers(out, r.b, r.a);
  out << " }";
}
void Disc::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   disc < 0, 0, 0 >, < 0, 1, 0 >, ";
  WriteTwoNumbers(out, r.a, r.b);
}
void Disc::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Cone::ShapeToPOV(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   cone { < 0, 0, 0 >, ";
  WriteNumber(out, r.a);
  out << ", < 0, 1, 0 >, ";
  WriteNumber(out, r.b);
  out << " open }";
}
void Cone::ShapeToPolyray(std::ostream &out) {
  const Radii r = RadiiOf(*this);
  out << "   cone < 0, 0, 0 >, ";
  WriteNumber(out, r.a);
  out << ", < 0, 1, 0 >, ";
  WriteNumber(out, r.b);
}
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

void Paraboloid::ShapeToPOV(std::ostream &out) { out << kParaboloidText; }
void Paraboloid::ShapeToPolyray(std::ostream &out) {
  out << "   parabola < 0, 0, 0 >, < 0, 1, 0 >, 1";
}
void Paraboloid::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void Polynomial::ShapeToPOV(std::ostream &out) {
  out << "   " << DefinitionName();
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

} // namespace tav
