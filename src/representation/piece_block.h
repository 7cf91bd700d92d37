#pragma once

namespace tav {

class HAS_TEXTURE;
class ParametricSurfaceBlock;

// The parametric evaluation block of a piece of an evaluated CSG display, or
// null when it has none (the box's piecewise block, the polyhedral surface).
const ParametricSurfaceBlock *ParametricBlockOf(HAS_TEXTURE &piece);

} // namespace tav
