// Groups in the renderers' syntax: a construct around the children, which
// carry their own transformations and inherit the group's texture.

#include <ostream>
#include <string>

#include "export/object_export.h"
#include "scene/composite.h"
#include "scene/group.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/trimmed_surface.h"
#include "scene/world.h"

namespace tav {
namespace {

using ChildExport = void (REAL_OBJECT::*)(std::ostream &, std::string_view);

// POV-Ray and Rayce: header, the group's opening, the children, "}".
template <typename Opening>
void WriteConstruct(std::ostream &out, GROUP &group,
                    std::string_view inheritedTexture, RendererIndex renderer,
                    ChildExport exportChild, Opening writeOpening) {
  if (!group.IsVisible())
    return;
  if (!HasRendererText(group, renderer)) {
    WriteSkippedObject(out, group, renderer);
    return;
  }
  WriteObjectHeader(out, group);
  writeOpening();
  // The children get a copy: the name must not change under them.
  const std::string texture(group.EffectiveTexture(inheritedTexture));
  for (REAL_OBJECT *child : group.Children())
    (child->*exportChild)(out, texture);
  out << "}\n";
}

// Whether the child writes anything into a Polyray file: a join next to a
// child that writes nothing would leave an operator without an operand.
bool WritesPolyrayText(REAL_OBJECT &child) {
  if (child.AsOmniLight() != nullptr || child.AsWire() != nullptr)
    return true;
  return child.AsHasTexture() != nullptr && child.IsVisible();
}

void WriteChildren(std::ostream &out, const GROUP &group,
                   std::string_view texture, ChildExport exportChild) {
  for (REAL_OBJECT *child : group.Children())
    (child->*exportChild)(out, texture);
}

} // namespace

void GROUP::ExportPOV(std::ostream &out, std::string_view inheritedTexture) {
  WriteConstruct(out, *this, inheritedTexture, RendererIndex::POV,
                 &REAL_OBJECT::ExportPOV, [&] { ShapeToPOV(out); });
}

void GROUP::ExportRayce(std::ostream &out, std::string_view inheritedTexture) {
  WriteConstruct(out, *this, inheritedTexture, RendererIndex::Rayce,
                 &REAL_OBJECT::ExportRayce, [&] { ShapeToRayce(out); });
}

void GROUP::ExportPolyray(std::ostream &out,
                          std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  WriteObjectHeader(out, *this);
  out << "\nobject\n{\n";
  const std::string texture(EffectiveTexture(inheritedTexture));
  const std::string_view join = PolyrayJoin(*this);
  bool first = true;
  for (REAL_OBJECT *child : Children()) {
    if (!WritesPolyrayText(*child))
      continue;
    if (!first)
      out << join;
    first = false;
    child->ExportPolyray(out, texture);
  }
  out << "}\n";
}

void TRIMMED_SURFACE::ExportPolyray(std::ostream &out,
                                    std::string_view inheritedTexture) {
  if (!IsVisible())
    return;
  WriteObjectHeader(out, *this);
  out << "\nobject\n{\n";
  const std::string texture(EffectiveTexture(inheritedTexture));
  // Without its surface the solid would stand alone, and it only cuts.
  if (ChildCount() > 0 && WritesPolyrayText(*Child(0))) {
    Child(0)->ExportPolyray(out, texture);
    out << PolyrayJoin(*this);
    if (ChildCount() > 1) {
      // The trimming solid cuts the surface even while it is hidden in the
      // views.
      REAL_OBJECT *solid = Child(1);
      const bool hidden = solid->IsHidden();
      solid->SetHidden(false);
      solid->ExportPolyray(out, texture);
      solid->SetHidden(hidden);
    }
  }
  out << "}\n";
}

void SolidDifference::ExportRayce(std::ostream &out,
                                  std::string_view inheritedTexture) {
  // A minus the union of the others: the intersection of A with the
  // inverted union.
  if (!IsVisible())
    return;
  WriteObjectHeader(out, *this);
  out << "\nintersection\n{\n";
  const std::string texture(EffectiveTexture(inheritedTexture));
  if (ChildCount() > 0)
    Child(0)->ExportRayce(out, texture);
  out << "union {\n";
  for (std::size_t i = 1; i < ChildCount(); ++i)
    Child(i)->ExportRayce(out, texture);
  out << "   inverse\n}\n";
  out << "}\n";
}

void World::ExportPOV(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, GetTexture().Name(), &REAL_OBJECT::ExportPOV);
}
void World::ExportPolyray(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, GetTexture().Name(), &REAL_OBJECT::ExportPolyray);
}
void World::ExportVivid(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, GetTexture().Name(), &REAL_OBJECT::ExportVivid);
}
void World::ExportRayce(std::ostream &out, std::string_view) {
  WriteChildren(out, *this, GetTexture().Name(), &REAL_OBJECT::ExportRayce);
}

void SolidUnion::ShapeToPOV(std::ostream &out) { out << "\nmerge\n{"; }
void SolidUnion::ShapeToRayce(std::ostream &out) { out << "\nunion\n{"; }

void SolidIntersection::ShapeToPOV(std::ostream &out) {
  out << "\nintersection\n{\n";
}
void SolidIntersection::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

void SolidDifference::ShapeToPOV(std::ostream &out) {
  out << "\ndifference\n{";
}

void Composite::ShapeToPOV(std::ostream &out) { out << "\nunion\n{\n"; }
void Composite::ShapeToRayce(std::ostream &out) { out << "\ncomposite\n{\n"; }

} // namespace tav
