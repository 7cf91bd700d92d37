#include "scene/real_object.h"

#include <ostream>

#include "representation/b_rep.h"
#include "scene/group.h"
#include "scene/object_control.h"
#include "scene/pick_collector.h"
#include "scene/scene_context.h"

namespace tav {

REAL_OBJECT::REAL_OBJECT() = default;

REAL_OBJECT::REAL_OBJECT(const REAL_OBJECT &other)
    : BASE3D(other), Name(other.Name), Comments(other.Comments),
      Hidden(other.Hidden), StaticDetail(other.StaticDetail) {}

REAL_OBJECT::~REAL_OBJECT() {
  // A group deleting its children clears their parent first; anything else
  // deleting a linked object must not leave the group pointing at it.
  if (Parent != nullptr && Parent->Contains(this))
    Parent->ForgetChild(this);
}

void REAL_OBJECT::FollowControls() {
  if (ControlsShown)
    ForEachControl(ShownControls, [](ObjectControl &control) {
      control.UpdateManipulators();
    });
}

void REAL_OBJECT::Translate(const Vector3 &offset) {
  BASE3D::Translate(offset);
  FollowControls();
}

void REAL_OBJECT::Scale(const Vector3 &factors) {
  BASE3D::Scale(factors);
  FollowControls();
}

void REAL_OBJECT::Shear(std::int16_t plane, float a, float b) {
  BASE3D::Shear(plane, a, b);
  FollowControls();
}

void REAL_OBJECT::Rotate(const Vector3 &angles) {
  BASE3D::Rotate(angles);
  FollowControls();
}

void REAL_OBJECT::Transform(const Matrix4 &m) {
  BASE3D::Transform(m);
  FollowControls();
}

void REAL_OBJECT::Draw(CANVAS &canvas, const DetailLevel &level) {
  if (!IsVisible())
    return;
  ProjectRepresentations(canvas, CombineDetail(level, StaticDetail));
  if (ControlsShown)
    ForEachControl(ShownControls, [&canvas](ObjectControl &control) {
      control.ProjectManipulators(canvas);
    });
}

void REAL_OBJECT::DrawInMode(CANVAS &canvas, platform::DeviceContext *dc,
                             DrawMode mode, int penWidth,
                             const DetailLevel &level, bool selected) {
  if (!IsVisible())
    return;
  BASE3D::DrawInMode(canvas, dc, mode, penWidth,
                     CombineDetail(level, StaticDetail),
                     selected || ControlsShown);
}

void REAL_OBJECT::Changed() {
  BASE3D::Changed();
  if (Parent != nullptr)
    Parent->InvalidateExtents();
}

void REAL_OBJECT::InvalidateExtents() {
  BASE3D::InvalidateExtents();
  if (Parent != nullptr)
    Parent->InvalidateExtents();
}

void REAL_OBJECT::SetHidden(bool hidden) {
  if (!hidden) {
    if (SpeedBrep)
      SpeedBrep->InvalidateProjections();
    if (Representation)
      Representation->InvalidateProjections();
  }
  Hidden = hidden;
}

void REAL_OBJECT::SetControlsShown(bool shown) { ControlsShown = shown; }

std::size_t REAL_OBJECT::HitTest(CANVAS &canvas, PickCollector &found,
                                 const DetailLevel &level) {
  if (IsVisible() &&
      DrawRepresentations(canvas, CombineDetail(level, StaticDetail)))
    found.AddFound(*this);
  return found.FoundCount();
}

void REAL_OBJECT::CollectObjects(DynArray<REAL_OBJECT *> &objects) {
  objects.Add(this);
}

void REAL_OBJECT::AddLevel(std::uint16_t n) {
  Level = static_cast<std::uint16_t>(Level + n);
}

void REAL_OBJECT::SubtractLevel(std::uint16_t n) {
  Level = static_cast<std::uint16_t>(Level - n);
}

void REAL_OBJECT::SetName(std::string_view name) {
  Name.assign(name.substr(0, kMaxNameLength));
}

bool REAL_OBJECT::IsVisible() { return !Hidden && IsKindShown(*this); }

bool REAL_OBJECT::IsShownWithAncestors() {
  for (REAL_OBJECT *o = this; o != nullptr; o = o->Parent) {
    if (!o->IsVisible())
      return false;
  }
  return true;
}

GROUP *REAL_OBJECT::FindAncestorIn(const DynArray<REAL_OBJECT *> &list) const {
  for (GROUP *g = Parent; g != nullptr; g = g->GetParent()) {
    if (list.Contains(g))
      return g;
  }
  return nullptr;
}

} // namespace tav
