#pragma once

namespace tav {

// The program-wide switch that chooses how Invert works: on, Gauss-Jordan
// elimination; off (the state at start-up), adjugate over determinant. The
// main window toggles it.
bool SymbolicMatrixInversion();
void SetSymbolicMatrixInversion(bool on);

} // namespace tav
