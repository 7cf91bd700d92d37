// The wrapper every textured object writes around its shape: header,
// "object { shape transform texture }".

#include <ostream>

#include "export/object_export.h"
#include "scene/has_texture.h"

namespace tav {
namespace {

// POV-Ray and Rayce share the wrapper; only the shape differs.
template <typename Shape>
void WriteBracedWrapper(std::ostream &out, HAS_TEXTURE &object,
                        std::string_view inheritedTexture,
                        RendererIndex renderer, Shape writeShape) {
  if (!object.IsVisible())
    return;
  if (!HasRendererText(object, renderer)) {
    WriteSkippedObject(out, object, renderer);
    return;
  }
  WriteObjectHeader(out, object);
  out << "\nobject\n{\n";
  writeShape();
  if (!object.HasFreeLcs())
    WriteTransform(out, object);
  out << "\n   texture { " << object.EffectiveTexture(inheritedTexture)
      << " }\n";
  out << "}\n";
}

} // namespace

void HAS_TEXTURE::ExportPOV(std::ostream &out,
                            std::string_view inheritedTexture) {
  WriteBracedWrapper(out, *this, inheritedTexture, RendererIndex::POV,
                     [&] { ShapeToPOV(out); });
}

void HAS_TEXTURE::ExportRayce(std::ostream &out,
                              std::string_view inheritedTexture) {
  WriteBracedWrapper(out, *this, inheritedTexture, RendererIndex::Rayce,
                     [&] { ShapeToRayce(out); });
}

void HAS_TEXTURE::ExportPolyray(std::ostream &out,
                                std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  if (!HasRendererText(*this, RendererIndex::Polyray)) {
    WriteSkippedObject(out, *this, RendererIndex::Polyray);
    return;
  }
  WriteObjectHeader(out, *this);
  out << "\nobject\n{\n";
  ShapeToPolyray(out);
  if (!HasFreeLcs())
    WriteTransformWithShear(out, *this);
  // Polyray takes the bare declared name.
  out << "\n   " << EffectiveTexture(inheritedTexture) << '\n';
  out << "}\n";
}

void HAS_TEXTURE::ExportVivid(std::ostream &out, std::string_view) {
  if (IsVisible())
    WriteObjectHeader(out, *this);
}

} // namespace tav
