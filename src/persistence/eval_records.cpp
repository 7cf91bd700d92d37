#include "persistence/eval_records.h"

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/scene_reader.h"
#include "persistence/scene_writer.h"

namespace tav {

namespace {

// A value list's length is a 16-bit count in the file.
void WriteCount(SceneWriter &out, std::size_t count, const char *what) {
  if (count > 0xFFFF) {
    out.Refuse(std::string("A list of ") + what +
               " has more than 65535 values.");
  }
  out.U16(static_cast<std::uint16_t>(count));
}

std::vector<float> ReadValues(SceneReader &in, std::uint16_t count) {
  std::vector<float> values;
  if (!in.Expect(count, sizeof(float)))
    return values;
  values.resize(count);
  for (float &value : values)
    value = in.F32();
  return values;
}

void WriteValues(SceneWriter &out, const std::vector<float> &values) {
  // As many values as the 16-bit count can announce.
  for (std::size_t i = 0; i < values.size() && i < 0xFFFF; ++i)
    out.F32(values[i]);
}

} // namespace

EvalInfo ReadEvalInfo(SceneReader &in) {
  EvalInfo info;
  info.evaluatedMode = static_cast<std::int16_t>(in.U16());
  info.evaluated = in.U8();
  return info;
}

void WriteEvalInfo(SceneWriter &out, const EvalInfo &info) {
  out.U16(static_cast<std::uint16_t>(info.evaluatedMode));
  out.U8(info.evaluated);
}

SurfaceInfo ReadSurfaceInfo(SceneReader &in) {
  SurfaceInfo info;
  info.uSteps = in.U16();
  info.vSteps = in.U16();
  return info;
}

void WriteSurfaceInfo(SceneWriter &out, const SurfaceInfo &info) {
  out.U16(info.uSteps);
  out.U16(info.vSteps);
}

SolidInfo ReadSolidInfo(SceneReader &in) {
  SolidInfo info;
  static_cast<SurfaceInfo &>(info) = ReadSurfaceInfo(in);
  info.wSteps = in.U16();
  return info;
}

void WriteSolidInfo(SceneWriter &out, const SolidInfo &info) {
  WriteSurfaceInfo(out, info);
  out.U16(info.wSteps);
}

ParametricSurfaceInfo ReadParametricSurfaceInfo(SceneReader &in) {
  ParametricSurfaceInfo info;
  const std::uint16_t uCount = in.U16();
  const std::uint16_t vCount = in.U16();
  info.uValues = ReadValues(in, uCount);
  info.vValues = ReadValues(in, vCount);
  return info;
}

void WriteParametricSurfaceInfo(SceneWriter &out,
                                const ParametricSurfaceInfo &info) {
  WriteCount(out, info.uValues.size(), "u values");
  WriteCount(out, info.vValues.size(), "v values");
  WriteValues(out, info.uValues);
  WriteValues(out, info.vValues);
}

IsoParametricSurfaceInfo ReadIsoParametricSurfaceInfo(SceneReader &in) {
  IsoParametricSurfaceInfo info;
  static_cast<ParametricSurfaceInfo &>(info) = ReadParametricSurfaceInfo(in);
  static_cast<SurfaceInfo &>(info) = ReadSurfaceInfo(in);
  return info;
}

void WriteIsoParametricSurfaceInfo(SceneWriter &out,
                                   const IsoParametricSurfaceInfo &info) {
  WriteParametricSurfaceInfo(out, info);
  WriteSurfaceInfo(out, info);
}

ParametricSurfaceBlock ReadParametricSurfaceBlock(SceneReader &in) {
  ParametricSurfaceBlock block;
  block.representation = static_cast<std::int16_t>(in.U16());
  block.squareMesh = ReadParametricSurfaceInfo(in);
  block.isoEdges = ReadIsoParametricSurfaceInfo(in);
  return block;
}

void WriteParametricSurfaceBlock(SceneWriter &out,
                                 const ParametricSurfaceBlock &block) {
  out.U16(static_cast<std::uint16_t>(block.representation));
  WriteParametricSurfaceInfo(out, block.squareMesh);
  WriteIsoParametricSurfaceInfo(out, block.isoEdges);
}

PiecewiseBlock ReadPiecewiseBlock(SceneReader &in) {
  PiecewiseBlock block;
  block.info = ReadSurfaceInfo(in);
  return block;
}

void WritePiecewiseBlock(SceneWriter &out, const PiecewiseBlock &block) {
  WriteSurfaceInfo(out, block.info);
}

SolidBlock ReadSolidBlock(SceneReader &in) {
  SolidBlock block;
  block.info = ReadSolidInfo(in);
  return block;
}

void WriteSolidBlock(SceneWriter &out, const SolidBlock &block) {
  WriteSolidInfo(out, block.info);
}

} // namespace tav
