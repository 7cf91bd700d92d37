#include <span>

#include "document/scene.h"
#include "persistence/json_writer.h"
#include "persistence/scene_info.h"
#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "scene/scene_class_table.h"
#include "scene/world.h"

namespace tav {

namespace {

void WriteRepresentation(JsonWriter &json, B_REP *rep) {
  json.Key("Representation").BeginObject();
  json.Key("type").Integer(rep ? rep->TypeId() : kRepAbstract);
  if (rep != nullptr) {
    if (EdgeContainer *edges = rep->AsEdgeContainer()) {
      json.Key("vertexCount").Integer(edges->VertexCount());
      json.Key("edgeCount").Integer(edges->EdgeCount());
    } else if (PolyhedralContainer *triangles = rep->AsPolyhedralContainer()) {
      json.Key("vertexCount").Integer(triangles->VertexCount());
      json.Key("triangleCount").Integer(triangles->TriangleCount());
    }
  }
  json.EndObject();
}

void WriteObject(JsonWriter &json, REAL_OBJECT &object) {
  json.BeginObject();
  json.Key("type").Integer(object.TypeId());
  json.Key("class").String(object.ClassName());
  json.Key("Name").String(object.GetName());
  json.Key("Comments").String(object.GetComments());
  json.Key("Hidden").Bool(object.IsHidden());
  json.Key("Level").Integer(object.GetLevel());
  json.Key("StaticDetail").BeginObject();
  json.Key("level").Integer(object.GetStaticDetail().level);
  json.Key("step").Integer(object.GetStaticDetail().step);
  json.EndObject();
  json.Key("RepresentationUse").Integer(object.GetRepresentationUse());
  json.Key("Lcs").BeginArray();
  for (const double e : object.GetLcs().e)
    json.Double(e);
  json.EndArray();
  if (HAS_TEXTURE *textured = object.AsHasTexture())
    json.Key("Texture").String(textured->GetTexture().Name());
  WriteRepresentation(json, object.GetRepresentation());
  if (const SceneClass *type = FindSceneClass(object.TypeId());
      type != nullptr && type->writeInfoFields != nullptr)
    type->writeInfoFields(json, object);
  if (GROUP *group = object.AsGroup()) {
    json.Key("children").BeginArray();
    for (REAL_OBJECT *child : group->Children())
      WriteObject(json, *child);
    json.EndArray();
  }
  json.EndObject();
}

void WriteTexts(JsonWriter &json, const char *name,
                std::span<const std::string> texts) {
  json.Key(name).BeginArray();
  for (const std::string &text : texts)
    json.String(text);
  json.EndArray();
}

} // namespace

void WriteSceneInfoJson(std::ostream &out, Scene &scene, bool signatureValid) {
  JsonWriter json(out);
  const RenderSettings &s = scene.RenderSettings;
  json.BeginObject();
  json.Key("signatureValid").Bool(signatureValid);
  json.Key("FileName").String(scene.FileName);
  json.Key("Renderer").Integer(static_cast<std::uint16_t>(scene.Renderer));
  json.Key("UseHaze").Bool(scene.UseHaze);
  WriteTexts(json, "IncludeText", scene.IncludeText);
  WriteTexts(json, "HazeText", scene.HazeText);
  WriteTexts(json, "BackgroundText", scene.BackgroundText);
  json.Key("RenderSettings").BeginObject();
  json.Key("ImageWidth").Integer(s.ImageWidth);
  json.Key("ImageHeight").Integer(s.ImageHeight);
  json.Key("ShadingOptionCount").Integer(s.ShadingOptionCount);
  json.Key("ShadingOptions").Integer(s.ShadingOptions);
  json.Key("RenderMethodCount").Integer(s.RenderMethodCount);
  json.Key("RenderMethod").Integer(s.RenderMethod);
  json.Key("AntiAliasCount").Integer(s.AntiAliasCount);
  json.Key("AntiAlias").Integer(s.AntiAlias);
  json.Key("BitsPerPixelCount").Integer(s.BitsPerPixelCount);
  json.Key("BitsPerPixel").Integer(s.BitsPerPixel);
  json.Key("AntiAliasThreshold").Float(s.AntiAliasThreshold);
  json.Key("AntiAliasSamples").Integer(s.AntiAliasSamples);
  json.Key("MaxTraceLevel").Integer(s.MaxTraceLevel);
  json.Key("MaxIntersections").Integer(s.MaxIntersections);
  json.Key("ShadowTolerance").Float(s.ShadowTolerance);
  json.EndObject();
  json.Key("World");
  WriteObject(json, scene.World());
  json.EndObject();
}

} // namespace tav
