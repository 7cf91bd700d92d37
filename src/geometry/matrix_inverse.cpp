#include "geometry/matrix_inverse.h"

#include <cmath>

#include "geometry/symbolic_inversion.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace tav {
namespace {

// The 3 x 3 minor of m without row skipRow and column skipColumn.
double Minor3(const Matrix4 &m, int skipRow, int skipColumn) {
  double v[9];
  int n = 0;
  for (int r = 0; r < 4; ++r) {
    if (r == skipRow)
      continue;
    for (int c = 0; c < 4; ++c) {
      if (c != skipColumn)
        v[n++] = m(r, c);
    }
  }
  return Determinant3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

// Gauss-Jordan elimination on m augmented with the identity. The pivot of a
// column is the first unused row with a non-zero element there; the other
// rows are scaled to cancel against it.
bool InvertByElimination(Matrix4 &m) {
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m(r, c);
      a[r][4 + c] = r == c ? 1.0 : 0.0;
    }
  }
  bool used[4] = {false, false, false, false};
  int pivotRow[4];
  for (int c = 0; c < 4; ++c) {
    int pivot = -1;
    for (int r = 0; r < 4; ++r) {
      if (!used[r] && a[r][c] != 0.0) {
        pivot = r;
        break;
      }
    }
    if (pivot < 0) {
      platform::MessageBox(nullptr, "Singular matrix, no inverse",
                           platform::kAppTitle, platform::MbOk);
      return false;
    }
    used[pivot] = true;
    pivotRow[c] = pivot;
    for (int p = 0; p < 4; ++p) {
      if (p == pivot || a[p][c] == 0.0)
        continue;
      const double f = a[pivot][c] / a[p][c];
      for (int k = 0; k < 8; ++k)
        a[p][k] = f * a[p][k] - a[pivot][k];
    }
  }
  for (int c = 0; c < 4; ++c) {
    const double *row = a[pivotRow[c]];
    for (int k = 0; k < 4; ++k)
      m(c, k) = row[4 + k] / row[c];
  }
  return true;
}

bool InvertByAdjugate(Matrix4 &m) {
  const double det = Determinant4(m);
  const bool singular = std::fabs(det) < 1e-8;
  if (singular) {
    platform::MessageBox(platform::MainWindow(),
                         "Singular matrix, no inverse!\n", "Error",
                         platform::MbOk);
  }
  // A nearly singular matrix still gets its (numerically poor) inverse; a
  // determinant of exactly 0 would only fill it with infinities.
  if (det == 0.0)
    return false;
  const Matrix4 adjugate = Adjugate(m);
  for (int i = 0; i < 16; ++i)
    m.e[i] = adjugate.e[i] / det;
  return !singular;
}

} // namespace

double Determinant3(double a0, double a1, double a2, double b0, double b1,
                    double b2, double c0, double c1, double c2) {
  const double m0 = b1 * c2 - b2 * c1;
  const double m1 = b0 * c2 - b2 * c0;
  const double m2 = b0 * c1 - b1 * c0;
  return a0 * m0 - a1 * m1 + a2 * m2;
}

double Determinant3(const Vector3 &a, const Vector3 &b, const Vector3 &c) {
  return Determinant3(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
}

double Determinant4(const Matrix4 &m) {
  return m(0, 0) * Minor3(m, 0, 0) - m(0, 1) * Minor3(m, 0, 1) +
         m(0, 2) * Minor3(m, 0, 2) - m(0, 3) * Minor3(m, 0, 3);
}

Matrix4 Adjugate(const Matrix4 &m) {
  Matrix4 result(0.0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const double minor = Minor3(m, j, i);
      result(i, j) = (i + j) % 2 == 0 ? minor : -minor;
    }
  }
  return result;
}

bool Invert(Matrix4 &m) {
  return SymbolicMatrixInversion() ? InvertByElimination(m)
                                   : InvertByAdjugate(m);
}

} // namespace tav
