#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav {

// Determinant of the 3 x 3 matrix with rows (a0 a1 a2), (b0 b1 b2),
// (c0 c1 c2), expanded along the first row.
double Determinant3(double a0, double a1, double a2, double b0, double b1,
                    double b2, double c0, double c1, double c2);

// The same for the rows a, b and c (x, y and z of each).
double Determinant3(const Vector3 &a, const Vector3 &b, const Vector3 &c);

// Expansion along row 0 with 3 x 3 minors.
double Determinant4(const Matrix4 &m);

// Element (i, j) is (-1)^(i+j) times the minor of m without row j and
// column i.
Matrix4 Adjugate(const Matrix4 &m);

// Replaces m by its inverse, by the method that SymbolicMatrixInversion()
// selects. A singular matrix is reported in a message box. With the switch on
// it is left unchanged; with the switch off a determinant below 1e-8 in
// magnitude is reported and the division still takes place, except for a
// determinant of exactly 0, which leaves m unchanged. Returns false when the
// singular matrix was reported.
bool Invert(Matrix4 &m);

} // namespace tav
