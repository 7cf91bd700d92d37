#include "scene/copy_object.h"

#include <map>

#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/cone.h"
#include "scene/cubic_bezier_curve.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/height_field.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/polyhedral.h"
#include "scene/polynomial.h"
#include "scene/real_object.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/torus.h"

namespace tav {

namespace {

// The copy of a class found through its own type query, which keeps the
// step from the type number to the class free of casts.
template <typename T, auto AsClass>
std::unique_ptr<REAL_OBJECT> CopyAs(REAL_OBJECT &source) {
  T *object = (source.*AsClass)();
  if (object == nullptr)
    return nullptr;
  return std::make_unique<T>(*object);
}

// One entry per copyable class; every new copyable class adds its line here.
std::map<std::uint16_t, CopyFunction> &CopyTable() {
  static std::map<std::uint16_t, CopyFunction> table{
      {Camera::kTypeId, &CopyAs<Camera, &BASE3D::AsCamera>},
      {Sphere::kTypeId, &CopyAs<Sphere, &REAL_OBJECT::AsSphere>},
      {Box::kTypeId, &CopyAs<Box, &REAL_OBJECT::AsBox>},
      {Cylinder::kTypeId, &CopyAs<Cylinder, &REAL_OBJECT::AsCylinder>},
      {Polynomial::kTypeId, &CopyAs<Polynomial, &REAL_OBJECT::AsPolynomial>},
      {Paraboloid::kTypeId, &CopyAs<Paraboloid, &REAL_OBJECT::AsParaboloid>},
      {Disc::kTypeId, &CopyAs<Disc, &REAL_OBJECT::AsDisc>},
      {Torus::kTypeId, &CopyAs<Torus, &REAL_OBJECT::AsTorus>},
      {Cone::kTypeId, &CopyAs<Cone, &REAL_OBJECT::AsCone>},
      {Custom::kTypeId, &CopyAs<Custom, &REAL_OBJECT::AsCustom>},
      {CubicBezierCurve::kTypeId,
       &CopyAs<CubicBezierCurve, &REAL_OBJECT::AsCubicBezierCurve>},
      {SpotLight::kTypeId, &CopyAs<SpotLight, &REAL_OBJECT::AsSpotLight>},
      {OmniLight::kTypeId, &CopyAs<OmniLight, &REAL_OBJECT::AsOmniLight>},
      {SolidUnion::kTypeId, &CopyAs<SolidUnion, &REAL_OBJECT::AsSolidUnion>},
      {SolidIntersection::kTypeId,
       &CopyAs<SolidIntersection, &REAL_OBJECT::AsSolidIntersection>},
      {SolidDifference::kTypeId,
       &CopyAs<SolidDifference, &REAL_OBJECT::AsSolidDifference>},
      {SurfaceSolidIntersection::kTypeId,
       &CopyAs<SurfaceSolidIntersection,
               &REAL_OBJECT::AsSurfaceSolidIntersection>},
      {SurfaceSolidDifference::kTypeId,
       &CopyAs<SurfaceSolidDifference, &REAL_OBJECT::AsSurfaceSolidDifference>},
      {Composite::kTypeId, &CopyAs<Composite, &REAL_OBJECT::AsComposite>},
      {BezierPatch::kTypeId, &CopyAs<BezierPatch, &REAL_OBJECT::AsBezierPatch>},
      {Polyhedral::kTypeId, &CopyAs<Polyhedral, &REAL_OBJECT::AsPolyhedral>},
      {HeightField::kTypeId, &CopyAs<HeightField, &REAL_OBJECT::AsHeightField>},
  };
  return table;
}

} // namespace

std::unique_ptr<REAL_OBJECT> CopyObject(REAL_OBJECT &object) {
  const auto &table = CopyTable();
  const auto entry = table.find(object.TypeId());
  if (entry == table.end() || entry->second == nullptr)
    return nullptr;
  return entry->second(object);
}

CopyFunction RegisterCopyFunction(std::uint16_t typeId, CopyFunction copy) {
  auto &table = CopyTable();
  CopyFunction previous = nullptr;
  if (const auto entry = table.find(typeId); entry != table.end())
    previous = entry->second;
  if (copy == nullptr)
    table.erase(typeId);
  else
    table[typeId] = copy;
  return previous;
}

} // namespace tav
