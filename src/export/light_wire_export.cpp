// Lights and wires in the renderers' syntax. Neither asks whether it is
// visible: a hidden light still lights the scene, and a wire only leaves a
// note.

#include <ostream>

#include "export/number_forms.h"
#include "export/object_export.h"
#include "scene/omni_light.h"
#include "scene/wire.h"

namespace tav {
namespace {

void WriteLightSource(std::ostream &out, OmniLight &light) {
  WriteObjectHeader(out, light);
  out << "\nlight_source \n{\n   ";
  WriteVector(out, light.GetLocation());
  out << "\n   color rgb ";
  WriteColour(out, light.Colour.red, light.Colour.green, light.Colour.blue);
  out << "\n}\n";
}

void WriteWireNotice(std::ostream &out, WIRE &wire, std::string_view renderer) {
  WriteObjectHeader(out, wire);
  out << "\n// Wire objects are only exported to DXF, not " << renderer
      << ", skipped.\n\n";
}

} // namespace

void OmniLight::ExportPOV(std::ostream &out, std::string_view) {
  WriteLightSource(out, *this);
}

void OmniLight::ExportRayce(std::ostream &out, std::string_view) {
  WriteLightSource(out, *this);
}

void OmniLight::ExportPolyray(std::ostream &out, std::string_view) {
  WriteObjectHeader(out, *this);
  out << "\nlight ";
  WriteColour(out, Colour.red, Colour.green, Colour.blue);
  out << ", ";
  WriteVector(out, GetLocation());
  out << '\n';
}

void WIRE::ExportPOV(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, "POV");
}
void WIRE::ExportPolyray(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, "Polyray");
}
void WIRE::ExportVivid(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, "Vivid");
}
void WIRE::ExportRayce(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, "Rayce");
}
void WIRE::ExportHookA(std::ostream &out) { out << '\n'; }
void WIRE::ExportHookB(std::ostream &out) { out << '\n'; }

} // namespace tav
