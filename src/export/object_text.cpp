#include "export/object_text.h"

#include <ostream>
#include <string>

#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/renderer_dialect.h"
#include "scene/bezier_patch.h"
#include "scene/group.h"
#include "scene/has_texture.h"
#include "scene/omni_light.h"
#include "scene/wire.h"

namespace tav {

void WriteBracedObject(std::ostream &out, HAS_TEXTURE &object,
                       std::string_view inheritedTexture,
                       RendererIndex renderer, ShapeWriter shape) {
  if (!object.IsVisible())
    return;
  if (!HasRendererText(object, renderer)) {
    WriteSkippedObject(out, object, renderer);
    return;
  }
  WriteObjectHeader(out, object);
  out << "\nobject\n{\n";
  (object.*shape)(out);
  if (!object.HasFreeLcs())
    WriteTransform(out, object);
  out << "\n   texture { " << object.EffectiveTexture(inheritedTexture)
      << " }\n";
  out << "}\n";
}

void WriteBracedGroup(std::ostream &out, GROUP &group,
                      std::string_view inheritedTexture, RendererIndex renderer,
                      ShapeWriter opening, ObjectWriter exportChild) {
  if (!group.IsVisible())
    return;
  if (!HasRendererText(group, renderer)) {
    WriteSkippedObject(out, group, renderer);
    return;
  }
  WriteObjectHeader(out, group);
  (group.*opening)(out);
  // The children get a copy: the name must not change under them.
  const std::string texture(group.EffectiveTexture(inheritedTexture));
  WriteChildren(out, group, texture, exportChild);
  out << "}\n";
}

void WriteChildren(std::ostream &out, const GROUP &group,
                   std::string_view texture, ObjectWriter exportChild) {
  for (REAL_OBJECT *child : group.Children())
    (child->*exportChild)(out, texture);
}

void WriteLightSource(std::ostream &out, OmniLight &light) {
  WriteObjectHeader(out, light);
  out << "\nlight_source \n{\n   ";
  WriteVector(out, light.GetLocation());
  out << "\n   color rgb ";
  WriteColour(out, light.Colour.red, light.Colour.green, light.Colour.blue);
  out << "\n}\n";
}

void WriteWireNotice(std::ostream &out, WIRE &wire, RendererIndex renderer) {
  WriteObjectHeader(out, wire);
  out << "\n// Wire objects are only exported to DXF, not "
      << DialectFor(renderer).iniName << ", skipped.\n\n";
}

// The wires' two extra export hooks, which no dialect calls.
void WIRE::ExportHookA(std::ostream &out) { out << '\n'; }
void WIRE::ExportHookB(std::ostream &out) { out << '\n'; }

Radii RadiiOf(const BASE3D &object) {
  Radii radii;
  object.GetRadii(radii.a, radii.b);
  return radii;
}

void WriteTwoNumbers(std::ostream &out, float a, float b) {
  WriteNumber(out, a);
  out << ", ";
  WriteNumber(out, b);
}

const Vector3 &PatchPoint(const BezierPatch &patch, int j, int i) {
  return patch
      .ControlPoints()[static_cast<std::size_t>(j * BezierPatch::kColumns + i)];
}

} // namespace tav
