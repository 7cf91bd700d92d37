// Every object's text for Vivid, which this system gives little: objects
// write only their comment header, wires their notice; shapes, lights and
// groups' children are not written.

#include <ostream>

#include "export/object_export.h"
#include "export/object_text.h"
#include "scene/has_texture.h"
#include "scene/wire.h"
#include "scene/world.h"

namespace tav {

namespace {

constexpr RendererIndex kVivid = RendererIndex::Vivid;

} // namespace

// Never written: no Vivid export asks for a shape.
void REAL_OBJECT::ShapeToVivid(std::ostream &out) {
  out << DefaultShapeComment(kVivid) << '\n';
}
void REAL_OBJECT::ExportVivid(std::ostream &, std::string_view) {}

void HAS_TEXTURE::ExportVivid(std::ostream &out, std::string_view) {
  if (IsVisible())
    WriteObjectHeader(out, *this);
}

void World::ExportVivid(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, WorldTexture(out, *this),
                &REAL_OBJECT::ExportVivid);
}

void WIRE::ExportVivid(std::ostream &out, std::string_view) {
  WriteWireNotice(out, *this, kVivid);
}

} // namespace tav
