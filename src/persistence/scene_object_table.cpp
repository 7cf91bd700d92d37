/*
 * Chooses the reading constructor for a type number by binary search in a table fixed at compile
 * time. IsReadableType and ReadSceneObject share that search, so they cannot disagree about a
 * listed number. Problems are not thrown but left in the SceneReader, where they end the reading
 * of the whole file. A new class needs one entry, placed by its number.
 */
#include "persistence/scene_object_table.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "persistence/scene_reader.h"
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

namespace tav {

namespace {

using ReadFunction = std::unique_ptr<REAL_OBJECT> (*)(SceneReader &, GROUP *);

// Wraps each class's constructor in a function of one common signature, since the address of a
// constructor cannot be stored in the table.
template <typename T>
std::unique_ptr<REAL_OBJECT> Read(SceneReader &in, GROUP *parent) {
  return std::make_unique<T>(in, parent);
}

struct Entry {
  std::uint16_t type;
  ReadFunction read;
};

// In type order, for the search.
constexpr std::array kTable = {
    Entry{Custom::kTypeId, &Read<Custom>},
    Entry{Camera::kTypeId, &Read<Camera>},
    Entry{Sphere::kTypeId, &Read<Sphere>},
    Entry{Box::kTypeId, &Read<Box>},
    Entry{Cylinder::kTypeId, &Read<Cylinder>},
    Entry{Polynomial::kTypeId, &Read<Polynomial>},
    Entry{Paraboloid::kTypeId, &Read<Paraboloid>},
    Entry{Polygon3D::kTypeId, &Read<Polygon3D>},
    Entry{Disc::kTypeId, &Read<Disc>},
    Entry{Torus::kTypeId, &Read<Torus>},
    Entry{Cone::kTypeId, &Read<Cone>},
    Entry{Blob::kTypeId, &Read<Blob>},
    Entry{SolidUnion::kTypeId, &Read<SolidUnion>},
    Entry{SolidIntersection::kTypeId, &Read<SolidIntersection>},
    Entry{SolidDifference::kTypeId, &Read<SolidDifference>},
    Entry{BezierPatch::kTypeId, &Read<BezierPatch>},
    Entry{Polyhedral::kTypeId, &Read<Polyhedral>},
    Entry{HeightField::kTypeId, &Read<HeightField>},
    Entry{SurfaceSolidIntersection::kTypeId, &Read<SurfaceSolidIntersection>},
    Entry{SurfaceSolidDifference::kTypeId, &Read<SurfaceSolidDifference>},
    Entry{Arc3D::kTypeId, &Read<Arc3D>},
    Entry{CubicBezierCurve::kTypeId, &Read<CubicBezierCurve>},
    Entry{Composite::kTypeId, &Read<Composite>},
    Entry{SpotLight::kTypeId, &Read<SpotLight>},
    Entry{OmniLight::kTypeId, &Read<OmniLight>},
    Entry{TubeLight::kTypeId, &Read<TubeLight>},
    Entry{AreaLight::kTypeId, &Read<AreaLight>},
};

// An entry out of order would make the binary search miss types that are present, so it stops the
// build instead. Equal neighbours pass this check; Find then returns the first of them.
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Entry &a, const Entry &b) {
                               return a.type < b.type;
                             }));

// The search stops at the first entry whose number is not below type, which may be a larger one or
// the end. Both must be ruled out, the end first because it cannot be dereferenced.
const Entry *Find(std::uint16_t type) {
  const auto it = std::lower_bound(
      kTable.begin(), kTable.end(), type,
      [](const Entry &entry, std::uint16_t t) { return entry.type < t; });
  return it != kTable.end() && it->type == type ? &*it : nullptr;
}

} // namespace

bool IsReadableType(std::uint16_t type) { return Find(type) != nullptr; }

std::unique_ptr<REAL_OBJECT>
ReadSceneObject(SceneReader &in, std::uint16_t type, GROUP *parent) {
  // After a failure the reader yields zeros, so the type number may be no real one and is not
  // looked at.
  if (in.Failed())
    return nullptr;
  // Tested ahead of the table so that zero is reported as an abstract object and not as an unknown
  // one.
  if (type == 0) {
    in.Fail(SceneReadProblem::kAbstractObject);
    return nullptr;
  }
  const Entry *entry = Find(type);
  if (entry == nullptr) {
    in.Fail(SceneReadProblem::kUnknownObject);
    return nullptr;
  }
  // The result is not null even when the constructor ran into damage halfway, so the caller must
  // check in.Failed() before keeping the object.
  return entry->read(in, parent);
}

} // namespace tav
