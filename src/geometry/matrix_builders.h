#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav {

// Builders of the elementary transforms. Angles are radians; a positive angle
// about Z turns X towards Y.

Matrix4 RotationX(double angle);
Matrix4 RotationY(double angle);
Matrix4 RotationZ(double angle);

// RotationX(r.x) x RotationY(r.y) x RotationZ(r.z): about X first, then about
// the fixed Y axis, then about the fixed Z axis. The rotation of every object.
Matrix4 RotationXYZ(const Vector3 &r);
Matrix4 RotationXYZ(double rx, double ry, double rz);

// RotationZ(-r.z) x RotationY(-r.y) x RotationX(-r.x).
Matrix4 InverseRotationXYZ(const Vector3 &r);

// RotationZ(a.x) x RotationX(a.y) x RotationY(a.z): the first angle goes to
// Z, the second to X, the third to Y (the camera's orientation).
Matrix4 RotationZXY(const Vector3 &a);
Matrix4 RotationZXY(double aboutZ, double aboutX, double aboutY);

// RotationY(b) x RotationX(a) (the free user view).
Matrix4 RotationYX(double a, double b);

// Rotation by angle about axis; the axis is normalised first (left as it is
// when shorter than 1e-6).
Matrix4 AxisAngleRotation(const Vector3 &axis, double angle);

// Identity with row 3 = (v.x, v.y, v.z, 1).
Matrix4 Translation(const Vector3 &v);
Matrix4 Translation(double x, double y, double z);

// Diagonal (v.x, v.y, v.z, 1).
Matrix4 Scaling(const Vector3 &v);
Matrix4 Scaling(double x, double y, double z);
Matrix4 UniformScaling(double s);

// x' = x + xy y + xz z, y' = y + yz z, z' = z. Note the argument order xy, yz,
// xz, which differs from the order of TransformComponents::shear.
Matrix4 Shearing(double xy, double yz, double xz);

} // namespace tav
