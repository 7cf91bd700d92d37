#pragma once

#include "representation/eval_info.h"
#include "representation/parametric_surface_block.h"
#include "representation/parametric_surface_info.h"
#include "representation/piecewise_block.h"
#include "representation/solid_block.h"
#include "representation/surface_info.h"

namespace tav {

class SceneReader;
class SceneWriter;

// The evaluation settings as the scene file stores them, each record in the
// order of its fields. A read after damage yields the record's zeros.

// evaluatedMode u16, evaluated u8.
EvalInfo ReadEvalInfo(SceneReader &in);
void WriteEvalInfo(SceneWriter &out, const EvalInfo &info);

// uSteps u16, vSteps u16.
SurfaceInfo ReadSurfaceInfo(SceneReader &in);
void WriteSurfaceInfo(SceneWriter &out, const SurfaceInfo &info);

// The surface info, then wSteps u16.
SolidInfo ReadSolidInfo(SceneReader &in);
void WriteSolidInfo(SceneWriter &out, const SolidInfo &info);

// uCount u16, vCount u16, then the u values and the v values as f32.
ParametricSurfaceInfo ReadParametricSurfaceInfo(SceneReader &in);
void WriteParametricSurfaceInfo(SceneWriter &out,
                                const ParametricSurfaceInfo &info);

// The parametric lists, then the surface info.
IsoParametricSurfaceInfo ReadIsoParametricSurfaceInfo(SceneReader &in);
void WriteIsoParametricSurfaceInfo(SceneWriter &out,
                                   const IsoParametricSurfaceInfo &info);

// representation u16, the square mesh, the isoparametric edges.
ParametricSurfaceBlock ReadParametricSurfaceBlock(SceneReader &in);
void WriteParametricSurfaceBlock(SceneWriter &out,
                                 const ParametricSurfaceBlock &block);

// The surface info of the box's faces.
PiecewiseBlock ReadPiecewiseBlock(SceneReader &in);
void WritePiecewiseBlock(SceneWriter &out, const PiecewiseBlock &block);

// The solid info.
SolidBlock ReadSolidBlock(SceneReader &in);
void WriteSolidBlock(SceneWriter &out, const SolidBlock &block);

} // namespace tav
