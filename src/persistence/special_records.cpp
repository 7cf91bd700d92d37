// The records of cameras and lights: the REAL_OBJECT part, then the
// camera's focus or the light's colour.
// WriteInfoFields gives the same fields by name for the scene info.

#include "persistence/json_writer.h"
#include "persistence/scene_reader.h"
#include "persistence/scene_writer.h"
#include "scene/area_light.h"
#include "scene/camera.h"
#include "scene/light.h"
#include "scene/omni_light.h"
#include "scene/spot_light.h"
#include "scene/tube_light.h"

namespace tav {

// The fields carry no tags, so the reads must keep the exact order and widths of Camera::Write; a
// change on one side needs the same change on the other.
Camera::Camera(SceneReader &in, GROUP *parent) {
  ReadRealObject(in);
  Aperture = in.F32();
  FocalDistance = in.F32();
  UseFocus = in.Bool();
  // The derived state is built only from a record that was read whole, while the parent is set
  // even after a failure.
  if (!in.Failed())
    FinishConstruction();
  SetParent(parent);
}

void Camera::Write(SceneWriter &out) const {
  REAL_OBJECT::Write(out);
  out.F32(Aperture);
  out.F32(FocalDistance);
  out.Bool(UseFocus);
}

void Camera::WriteInfoFields(JsonWriter &json) const {
  json.Key("Aperture").Float(Aperture);
  json.Key("FocalDistance").Float(FocalDistance);
  json.Key("UseFocus").Bool(UseFocus);
}

void LIGHT::Write(SceneWriter &out) const {
  REAL_OBJECT::Write(out);
  out.U8(Colour.red);
  out.U8(Colour.green);
  out.U8(Colour.blue);
  // A fourth colour byte without meaning.
  out.U8(0);
  // The cast keeps the bit pattern: -1 is stored as 0xFFFF, and ReadLight casts it back to -1.
  out.U16(static_cast<std::uint16_t>(LightSpare));
}

void LIGHT::WriteInfoFields(JsonWriter &json) const {
  json.Key("Colour").BeginObject();
  json.Key("red").Integer(Colour.red);
  json.Key("green").Integer(Colour.green);
  json.Key("blue").Integer(Colour.blue);
  json.EndObject();
  json.Key("LightSpare").Integer(LightSpare);
}

// Reads what LIGHT::Write wrote, for all four light constructors below; building the display data
// and setting the parent stay with them.
void LIGHT::ReadLight(SceneReader &in) {
  ReadRealObject(in);
  Colour.red = in.U8();
  Colour.green = in.U8();
  Colour.blue = in.U8();
  // Steps over the fourth colour byte; without this read LightSpare would begin one byte too
  // early.
  in.U8();
  LightSpare = static_cast<std::int16_t>(in.U16());
}

// ReadLight takes the whole record, as an omni light adds no fields of its own. The same goes for
// the three lights below.
OmniLight::OmniLight(SceneReader &in, GROUP *parent) {
  ReadLight(in);
  if (!in.Failed())
    UpdateSpeedBrep();
  SetParent(parent);
}

SpotLight::SpotLight(SceneReader &in, GROUP *parent) {
  ReadLight(in);
  if (!in.Failed())
    UpdateSpeedBrep();
  SetParent(parent);
}

TubeLight::TubeLight(SceneReader &in, GROUP *parent) {
  ReadLight(in);
  if (!in.Failed())
    UpdateSpeedBrep();
  SetParent(parent);
}

AreaLight::AreaLight(SceneReader &in, GROUP *parent) {
  ReadLight(in);
  if (!in.Failed())
    UpdateSpeedBrep();
  SetParent(parent);
}

} // namespace tav
