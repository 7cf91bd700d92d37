#include "app/transform_entry.h"

#include "document/property_numbers.h"
#include "geometry/angles.h"
#include "geometry/transform_components.h"
#include "scene/real_object.h"

namespace tav {
namespace {

constexpr float kSmallestScale = 0.001f;

struct FieldValues {
  std::array<bool, kTransformFieldCount> edited{};
  std::array<float, kTransformFieldCount> value{};
};

FieldValues ReadFields(const TransformTexts &shown,
                       const TransformTexts &entered) {
  FieldValues fields;
  for (int i = 0; i < kTransformFieldCount; ++i) {
    fields.edited[i] = entered[i] != shown[i];
    if (fields.edited[i])
      fields.value[i] = ReadSnapped(entered[i]);
  }
  return fields;
}

// Takes the edited fields of a group of three into v.
void Take(const FieldValues &fields, int first, float &x, float &y, float &z) {
  float *components[] = {&x, &y, &z};
  for (int k = 0; k < 3; ++k)
    if (fields.edited[first + k])
      *components[k] = fields.value[first + k];
}

bool AnyEdited(const FieldValues &fields, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (fields.edited[i])
      return true;
  return false;
}

} // namespace

TransformTexts ShownTransform(const Matrix4 &lcs) {
  const TransformComponents parts = Decompose(lcs);
  const Vector3 &t = parts.translation;
  const Vector3 &r = parts.rotation;
  const Vector3 &s = parts.scale;
  const double values[kTransformFieldCount] = {
      t.x,
      t.y,
      t.z,
      static_cast<float>(RadiansToDegrees(r.x)),
      static_cast<float>(RadiansToDegrees(r.y)),
      static_cast<float>(RadiansToDegrees(r.z)),
      s.x,
      s.y,
      s.z,
      parts.shear.xy,
      parts.shear.xz,
      parts.shear.yz};
  TransformTexts texts;
  for (int i = 0; i < kTransformFieldCount; ++i)
    texts[i] = ShownSnapped(values[i]);
  return texts;
}

std::optional<int> RefusedScaleField(const TransformTexts &shown,
                                     const TransformTexts &entered) {
  const FieldValues fields = ReadFields(shown, entered);
  for (int i = kScaleX; i < kScaleX + 3; ++i) {
    const float s = fields.value[i];
    if (fields.edited[i] && s < kSmallestScale && s > -kSmallestScale)
      return i;
  }
  return std::nullopt;
}

bool ApplyTransformEntry(REAL_OBJECT &object, const TransformTexts &shown,
                         const TransformTexts &entered) {
  const FieldValues fields = ReadFields(shown, entered);
  if (!AnyEdited(fields, 0, kTransformFieldCount - 1))
    return false;
  if (!AnyEdited(fields, kRotationX, kTransformFieldCount - 1)) {
    const Vector3 location = object.GetLocation();
    Vector3 wanted = location;
    Take(fields, kLocationX, wanted.x, wanted.y, wanted.z);
    // Untouched coordinates move by exactly 0.
    Vector3 offset;
    offset.x = fields.edited[kLocationX] ? wanted.x - location.x : 0.0f;
    offset.y = fields.edited[kLocationX + 1] ? wanted.y - location.y : 0.0f;
    offset.z = fields.edited[kLocationX + 2] ? wanted.z - location.z : 0.0f;
    object.Translate(offset);
  } else {
    const Matrix4 old = object.GetLcs();
    TransformComponents parts = Decompose(old);
    float *rotation[] = {&parts.rotation.x, &parts.rotation.y,
                         &parts.rotation.z};
    for (int k = 0; k < 3; ++k)
      if (fields.edited[kRotationX + k])
        *rotation[k] =
            static_cast<float>(DegreesToRadians(fields.value[kRotationX + k]));
    Take(fields, kScaleX, parts.scale.x, parts.scale.y, parts.scale.z);
    float *shear[] = {&parts.shear.xy, &parts.shear.xz, &parts.shear.yz};
    for (int k = 0; k < 3; ++k)
      if (fields.edited[kShearXY + k])
        *shear[k] = fields.value[kShearXY + k];
    Take(fields, kLocationX, parts.translation.x, parts.translation.y,
         parts.translation.z);
    Matrix4 target = Compose(parts);
    // An untouched coordinate of the location keeps its full precision.
    for (int k = 0; k < 3; ++k)
      if (!fields.edited[kLocationX + k])
        target(3, k) = old(3, k);
    object.Transform(object.GetInverse() * target);
  }
  object.Changed();
  return true;
}

} // namespace tav
