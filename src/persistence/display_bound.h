#pragma once

#include <cstdint>

#include "representation/eval_info.h"
#include "representation/parametric_surface_block.h"
#include "representation/piecewise_block.h"

namespace tav {

// Upper bounds of the vertices an object builds for its display when it has
// been read, so that the reader can refuse settings that would need more
// memory than any display the editor makes (SceneReader::ChargeDisplay). A
// piece of an evaluated CSG group that already holds a representation keeps
// it and builds nothing.

// A parametric solid or surface.
std::uint64_t DisplayVertexBound(const ParametricSurfaceBlock &block,
                                 const EvalInfo &eval, bool hasRepresentation);

// A box: its twelve triangles on its own, six evaluated faces in a CSG
// group.
std::uint64_t BoxDisplayVertexBound(const PiecewiseBlock &block,
                                    const EvalInfo &eval,
                                    bool hasRepresentation);

} // namespace tav
