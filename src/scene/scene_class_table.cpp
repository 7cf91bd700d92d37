#include "scene/scene_class_table.h"

#include <algorithm>
#include <array>

#include "scene/arc3d.h"
#include "scene/area_light.h"
#include "scene/bezier_patch.h"
#include "scene/blob.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/cone.h"
#include "scene/cubic_bezier_curve.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/height_field.h"
#include "scene/line.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/polygon3d.h"
#include "scene/polyhedral.h"
#include "scene/polynomial.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/torus.h"
#include "scene/tube_light.h"
#include "scene/world.h"

namespace tav {

namespace {

// What a class offers besides its type number and name.
enum Offers : unsigned {
  kCreate = 1 << 0, // a constructor without arguments
  kRead = 1 << 1,   // a reading constructor the reader uses
  kCopy = 1 << 2,   // a copy constructor CopyObject uses
  kInfo = 1 << 3,   // fields of its own in the scene info
};

constexpr std::uint8_t kEveryRenderer =
    kTextPOV | kTextPolyray | kTextVivid | kTextRayce;
constexpr std::uint8_t kNotRayce = kTextPOV | kTextPolyray | kTextVivid;
// Polyray joins the children of every group into one object; POV-Ray and
// Rayce have no construct for these.
constexpr std::uint8_t kPolyrayGroup = kTextPolyray | kTextVivid;
// Vivid takes every object's comment header and replaces nothing.
constexpr std::uint8_t kNoShape = kTextVivid;

// The object as its class, found through the type query of the table line:
// the class's own query, or one of a base from which the class derives
// without a virtual step. The type number makes the step down sound.
template <typename T, auto Query> T *Own(REAL_OBJECT &object) {
  if (object.TypeId() != T::kTypeId)
    return nullptr;
  return static_cast<T *>((object.*Query)());
}

template <typename T> std::unique_ptr<REAL_OBJECT> Create() {
  return std::make_unique<T>();
}

template <typename T>
std::unique_ptr<REAL_OBJECT> Read(SceneReader &in, GROUP *parent) {
  return std::make_unique<T>(in, parent);
}

template <typename T, auto Query>
std::unique_ptr<REAL_OBJECT> Copy(REAL_OBJECT &source) {
  T *object = Own<T, Query>(source);
  if (object == nullptr)
    return nullptr;
  return std::make_unique<T>(*object);
}

template <typename T, auto Query>
void WriteInfo(JsonWriter &json, REAL_OBJECT &object) {
  if (const T *own = Own<T, Query>(object))
    own->WriteInfoFields(json);
}

template <typename T, auto Query, unsigned offers>
constexpr SceneClass Row(std::uint8_t rendererText) {
  SceneClass entry{
      .type = T::kTypeId, .name = T::kClassName, .rendererText = rendererText};
  if constexpr ((offers & kCreate) != 0)
    entry.create = &Create<T>;
  if constexpr ((offers & kRead) != 0)
    entry.read = &Read<T>;
  if constexpr ((offers & kCopy) != 0)
    entry.copy = &Copy<T, Query>;
  if constexpr ((offers & kInfo) != 0)
    entry.writeInfoFields = &WriteInfo<T, Query>;
  return entry;
}

using R = REAL_OBJECT;
constexpr unsigned kAll = kCreate | kRead | kCopy | kInfo;
// The groups' children are written for every group alike.
constexpr unsigned kAllButInfo = kCreate | kRead | kCopy;

constexpr std::array kClasses = {
    // The class, the type query that finds it (its own or a base's), what
    // it offers, the renderers that take its own text.
    Row<Custom, &R::AsCustom, kAll>(kEveryRenderer),
    Row<Camera, &R::AsCamera, kRead | kCopy | kInfo>(kNoShape),
    Row<Sphere, &R::AsSphere, kAll>(kEveryRenderer),
    Row<Box, &R::AsBox, kAll>(kEveryRenderer),
    Row<Cylinder, &R::AsCylinder, kAll>(kEveryRenderer),
    Row<Polynomial, &R::AsPolynomial, kAll>(kNotRayce),
    Row<Paraboloid, &R::AsParaboloid, kAll>(kEveryRenderer),
    Row<Polygon3D, &R::AsPolygon3D, kCreate | kRead | kInfo>(kNoShape),
    Row<Disc, &R::AsDisc, kAll>(kEveryRenderer),
    Row<Torus, &R::AsTorus, kAll>(kEveryRenderer),
    Row<Cone, &R::AsCone, kAll>(kEveryRenderer),
    Row<Blob, &R::AsSolidGroup, kCreate | kRead | kInfo>(kPolyrayGroup),
    Row<SolidUnion, &R::AsSolidUnion, kAllButInfo>(kEveryRenderer),
    Row<SolidIntersection, &R::AsSolidIntersection, kAllButInfo>(
        kEveryRenderer),
    Row<SolidDifference, &R::AsSolidDifference, kAllButInfo>(kEveryRenderer),
    Row<BezierPatch, &R::AsBezierPatch, kRead | kCopy | kInfo>(kNotRayce),
    Row<Polyhedral, &R::AsPolyhedral, kRead | kCopy | kInfo>(kEveryRenderer),
    Row<HeightField, &R::AsHeightField, kRead | kCopy | kInfo>(kNotRayce),
    Row<SurfaceSolidIntersection, &R::AsSurfaceSolidIntersection, kAllButInfo>(
        kPolyrayGroup),
    Row<SurfaceSolidDifference, &R::AsSurfaceSolidDifference, kAllButInfo>(
        kPolyrayGroup),
    // Lines are written but not read back: the record lacks their points.
    Row<Line, &R::AsWire, kInfo>(kNoShape),
    Row<Arc3D, &R::AsWire, kCreate | kRead | kInfo>(kNoShape),
    Row<CubicBezierCurve, &R::AsCubicBezierCurve, kRead | kCopy | kInfo>(
        kNoShape),
    Row<Composite, &R::AsComposite, kAllButInfo>(kEveryRenderer),
    // The root of the file, never a child.
    Row<World, &R::AsGroup, kCreate>(kPolyrayGroup),
    Row<SpotLight, &R::AsSpotLight, kAll>(kNoShape),
    Row<OmniLight, &R::AsOmniLight, kAll>(kNoShape),
    Row<TubeLight, &R::AsLight, kCreate | kRead | kInfo>(kNoShape),
    Row<AreaLight, &R::AsLight, kCreate | kRead | kInfo>(kNoShape),
};

constexpr bool InStrictTypeOrder() {
  for (std::size_t i = 1; i < kClasses.size(); ++i) {
    if (kClasses[i - 1].type >= kClasses[i].type)
      return false;
  }
  return true;
}

// In type order, each number once, for the search.
static_assert(InStrictTypeOrder());

} // namespace

std::span<const SceneClass> SceneClasses() { return kClasses; }

const SceneClass *FindSceneClass(std::uint16_t type) {
  const auto it = std::lower_bound(
      kClasses.begin(), kClasses.end(), type,
      [](const SceneClass &entry, std::uint16_t t) { return entry.type < t; });
  return it != kClasses.end() && it->type == type ? &*it : nullptr;
}

} // namespace tav
