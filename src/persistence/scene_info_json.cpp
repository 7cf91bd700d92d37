#include <span>

#include "app/scene.h"
#include "persistence/json_writer.h"
#include "persistence/scene_info.h"
#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "scene/bezier_patch.h"
#include "scene/blob.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/cone.h"
#include "scene/cubic_bezier_curve.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/height_field.h"
#include "scene/light.h"
#include "scene/paraboloid.h"
#include "scene/polygon3d.h"
#include "scene/polyhedral.h"
#include "scene/polynomial.h"
#include "scene/sphere.h"
#include "scene/torus.h"
#include "scene/wire.h"
#include "scene/world.h"

namespace tav {

namespace {

void WritePoint(JsonWriter &json, const Vector3 &p) {
  json.BeginArray();
  json.Float(p.x);
  json.Float(p.y);
  json.Float(p.z);
  json.EndArray();
}

void WriteEvalInfo(JsonWriter &json, const EvalInfo &eval) {
  json.Key("EvalInfo").BeginObject();
  json.Key("evaluatedMode").Integer(eval.evaluatedMode);
  json.Key("evaluated").Integer(eval.evaluated);
  json.EndObject();
}

void WriteLists(JsonWriter &json, const ParametricSurfaceInfo &info) {
  json.Key("uCount").Integer(info.uCount());
  json.Key("vCount").Integer(info.vCount());
  json.Key("uValues").Floats(info.uValues);
  json.Key("vValues").Floats(info.vValues);
}

void WriteSteps(JsonWriter &json, const SurfaceInfo &info) {
  json.Key("uSteps").Integer(info.uSteps);
  json.Key("vSteps").Integer(info.vSteps);
}

void WriteSolidSteps(JsonWriter &json, const SolidInfo &info) {
  WriteSteps(json, info);
  json.Key("wSteps").Integer(info.wSteps);
}

void WriteParametricBlock(JsonWriter &json,
                          const ParametricSurfaceBlock &block) {
  json.Key("ParametricSurfaceBlock").BeginObject();
  json.Key("representation").Integer(block.representation);
  json.Key("squareMesh").BeginObject();
  WriteLists(json, block.squareMesh);
  json.EndObject();
  json.Key("isoEdges").BeginObject();
  WriteLists(json, block.isoEdges);
  WriteSteps(json, block.isoEdges);
  json.EndObject();
  json.EndObject();
}

// The classes with an EvalInfo and a parametric block.
template <typename T> void WriteParametric(JsonWriter &json, const T &object) {
  WriteEvalInfo(json, object.GetEvalInfo());
  WriteParametricBlock(json, object.Block());
}

void WriteRadii(JsonWriter &json, const BASE3D &object, const char *first,
                const char *second) {
  float a = 0.0f;
  float b = 0.0f;
  object.GetRadii(a, b);
  json.Key(first).Float(a);
  json.Key(second).Float(b);
}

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

// The fields of the object's own class, found by its type queries.
void WriteClassFields(JsonWriter &json, REAL_OBJECT &object) {
  if (Sphere *p = object.AsSphere()) {
    WriteParametric(json, *p);
  } else if (Cylinder *p = object.AsCylinder()) {
    WriteParametric(json, *p);
  } else if (Paraboloid *p = object.AsParaboloid()) {
    WriteParametric(json, *p);
  } else if (Polygon3D *p = object.AsPolygon3D()) {
    WriteParametric(json, *p);
    json.Key("vertexCount").Integer(p->VertexCount());
  } else if (Disc *p = object.AsDisc()) {
    WriteParametric(json, *p);
    WriteRadii(json, *p, "innerRadius", "outerRadius");
  } else if (Torus *p = object.AsTorus()) {
    WriteParametric(json, *p);
    WriteRadii(json, *p, "majorRadius", "minorRadius");
  } else if (Cone *p = object.AsCone()) {
    WriteParametric(json, *p);
    WriteRadii(json, *p, "startRadius", "endRadius");
  } else if (Box *p = object.AsBox()) {
    WriteEvalInfo(json, p->GetEvalInfo());
    json.Key("PiecewiseBlock").BeginObject();
    WriteSteps(json, p->Block().info);
    json.EndObject();
  } else if (Polynomial *p = object.AsPolynomial()) {
    WriteEvalInfo(json, p->GetEvalInfo());
    json.Key("SolidBlock").BeginObject();
    WriteSolidSteps(json, p->Block().info);
    json.EndObject();
    json.Key("definitionName").String(p->DefinitionName());
    json.Key("rootSolver").Integer(p->rootSolver);
    json.Key("uSteps").Integer(p->uSteps);
    json.Key("vSteps").Integer(p->vSteps);
    json.Key("wSteps").Integer(p->wSteps);
  } else if (BezierPatch *p = object.AsBezierPatch()) {
    WriteParametric(json, *p);
    json.Key("controlPoints").BeginArray();
    for (const Vector3 &point : p->ControlPoints())
      WritePoint(json, point);
    json.EndArray();
    json.Key("patchType").Integer(p->PatchType());
    json.Key("flatness").Float(p->Flatness());
    json.Key("patchUSteps").Integer(p->PatchUSteps());
    json.Key("patchVSteps").Integer(p->PatchVSteps());
  } else if (HeightField *p = object.AsHeightField()) {
    WriteParametric(json, *p);
    json.Key("imageFile").String(p->ImageFile());
    json.Key("smooth").Bool(p->IsSmooth());
  } else if (Polyhedral *p = object.AsPolyhedral()) {
    WriteEvalInfo(json, p->GetEvalInfo());
    json.Key("meshFile").String(p->MeshFile());
  } else if (WIRE *wire = object.AsWire()) {
    json.Key("subdivisions").Integer(wire->Subdivisions());
    if (CubicBezierCurve *curve = object.AsCubicBezierCurve()) {
      json.Key("curvePoints").BeginArray();
      for (const Vector3 &point : curve->ControlPoints())
        WritePoint(json, point);
      json.EndArray();
    }
  } else if (Camera *camera = object.AsCamera()) {
    json.Key("Aperture").Float(camera->Aperture);
    json.Key("FocalDistance").Float(camera->FocalDistance);
    json.Key("UseFocus").Bool(camera->UseFocus);
  } else if (LIGHT *light = object.AsLight()) {
    json.Key("Colour").BeginObject();
    json.Key("red").Integer(light->Colour.red);
    json.Key("green").Integer(light->Colour.green);
    json.Key("blue").Integer(light->Colour.blue);
    json.EndObject();
    json.Key("LightSpare").Integer(light->LightSpare);
  } else if (Custom *custom = object.AsCustom()) {
    json.Key("definitionName").String(custom->DefinitionName());
  } else if (object.TypeId() == Blob::kTypeId && object.AsSolidGroup()) {
    // The type number belongs to Blob alone.
    const Blob &blob = *static_cast<Blob *>(object.AsSolidGroup());
    json.Key("BlobBlock").BeginObject();
    WriteSolidSteps(json, blob.BlobBlock.info);
    json.EndObject();
    json.Key("Threshold").Float(blob.Threshold);
  }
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
  WriteClassFields(json, object);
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
