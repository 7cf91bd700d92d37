#include "persistence/eval_json.h"

#include "persistence/json_writer.h"

namespace tav {

namespace {

void WriteLists(JsonWriter &json, const ParametricSurfaceInfo &info) {
  json.Key("uCount").Integer(info.uCount());
  json.Key("vCount").Integer(info.vCount());
  json.Key("uValues").Floats(info.uValues);
  json.Key("vValues").Floats(info.vValues);
}

} // namespace

void WriteEvalInfoJson(JsonWriter &json, const EvalInfo &info) {
  json.Key("EvalInfo").BeginObject();
  json.Key("evaluatedMode").Integer(info.evaluatedMode);
  json.Key("evaluated").Integer(info.evaluated);
  json.EndObject();
}

void WriteSurfaceStepsJson(JsonWriter &json, const SurfaceInfo &info) {
  json.Key("uSteps").Integer(info.uSteps);
  json.Key("vSteps").Integer(info.vSteps);
}

void WriteSolidStepsJson(JsonWriter &json, const SolidInfo &info) {
  WriteSurfaceStepsJson(json, info);
  json.Key("wSteps").Integer(info.wSteps);
}

void WriteParametricBlockJson(JsonWriter &json,
                              const ParametricSurfaceBlock &block) {
  json.Key("ParametricSurfaceBlock").BeginObject();
  json.Key("representation").Integer(block.representation);
  json.Key("squareMesh").BeginObject();
  WriteLists(json, block.squareMesh);
  json.EndObject();
  json.Key("isoEdges").BeginObject();
  WriteLists(json, block.isoEdges);
  WriteSurfaceStepsJson(json, block.isoEdges);
  json.EndObject();
  json.EndObject();
}

void WritePointJson(JsonWriter &json, const Vector3 &point) {
  json.BeginArray();
  json.Float(point.x);
  json.Float(point.y);
  json.Float(point.z);
  json.EndArray();
}

} // namespace tav
