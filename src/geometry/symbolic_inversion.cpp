/*
 * Keeps one flag, private to this source file, behind a getter and a setter.
 */
#include "geometry/symbolic_inversion.h"

namespace tav {
namespace {

bool symbolicMatrixInversion = false;

} // namespace

bool SymbolicMatrixInversion() { return symbolicMatrixInversion; }

void SetSymbolicMatrixInversion(bool on) { symbolicMatrixInversion = on; }

} // namespace tav
