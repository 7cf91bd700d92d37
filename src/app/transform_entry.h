#pragma once

#include <array>
#include <optional>
#include <string>

#include "geometry/matrix4.h"

namespace tav {

class REAL_OBJECT;

// The twelve transform fields of the properties dialog in the order of their
// edits: location X, Y, Z; rotation about X, Y, Z in degrees; scale X, Y, Z;
// shear xy, xz, yz.
enum TransformField : int {
  kLocationX = 0,
  kRotationX = 3,
  kScaleX = 6,
  kShearXY = 9,
  kShearXZ = 10,
  kShearYZ = 11,
  kTransformFieldCount = 12,
};

using TransformTexts = std::array<std::string, kTransformFieldCount>;

// What the fields show for an object's Lcs: its decomposition, snapped to
// multiples of 0.001 (the rotation in degrees) with 5 significant digits.
TransformTexts ShownTransform(const Matrix4 &lcs);

// The first scale field whose text the user changed and whose value, read
// and snapped, lies strictly between -0.001 and 0.001; checked X, Y, Z.
std::optional<int> RefusedScaleField(const TransformTexts &shown,
                                     const TransformTexts &entered);

// Applies the fields whose text differs from what was shown; the other
// fields keep the object's own values exactly, not the rounded ones shown.
// Only location fields changed: the object is translated by the difference
// of those coordinates. Otherwise its Lcs becomes Scaling x Shearing x
// RotationXYZ x Translation of the resulting values through Transform, so
// that a group takes its children along. True when the object was changed
// (it is then told so through Changed).
bool ApplyTransformEntry(REAL_OBJECT &object, const TransformTexts &shown,
                         const TransformTexts &entered);

} // namespace tav
