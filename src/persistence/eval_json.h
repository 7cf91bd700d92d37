#pragma once

#include "geometry/vector3.h"
#include "representation/eval_info.h"
#include "representation/parametric_surface_block.h"
#include "representation/solid_block.h"
#include "representation/surface_info.h"

namespace tav {

class JsonWriter;

// The evaluation sub-records in the scene info, each field under its name
// in the scene file.

// "EvalInfo": evaluatedMode, evaluated.
void WriteEvalInfoJson(JsonWriter &json, const EvalInfo &info);
// uSteps, vSteps as members of the current object.
void WriteSurfaceStepsJson(JsonWriter &json, const SurfaceInfo &info);
// uSteps, vSteps, wSteps as members of the current object.
void WriteSolidStepsJson(JsonWriter &json, const SolidInfo &info);
// "ParametricSurfaceBlock": representation, the square mesh's lists, the
// isoparametric edges' lists and steps.
void WriteParametricBlockJson(JsonWriter &json,
                              const ParametricSurfaceBlock &block);
// [x, y, z].
void WritePointJson(JsonWriter &json, const Vector3 &point);

} // namespace tav
