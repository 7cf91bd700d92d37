#include "scene/selection.h"

#include "scene/object_control.h"

namespace tav {

namespace {

// True when object lies in the subtree below ancestor.
bool IsBelow(const REAL_OBJECT &object, const REAL_OBJECT &ancestor) {
  for (const GROUP *p = object.GetParent(); p; p = p->GetParent()) {
    if (p == &ancestor)
      return true;
  }
  return false;
}

} // namespace

SELECTION::~SELECTION() { ForgetAllChildren(); }

bool SELECTION::HasFreeLcs() const {
  if (ChildCount() == 0)
    return false;
  for (REAL_OBJECT *member : Children()) {
    if (!member->HasFreeLcs())
      return false;
  }
  return true;
}

void SELECTION::DrawInMode(CANVAS &canvas, platform::DeviceContext *dc,
                           DrawMode mode, int penWidth,
                           const DetailLevel &level, bool selected) {
  if (!IsVisible())
    return;
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *member : Children())
    member->DrawInMode(canvas, dc, mode, penWidth, combined, selected);
}

void SELECTION::DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                               DrawMode mode, int penWidth,
                               std::uint32_t shownControls) {
  for (REAL_OBJECT *member : Children())
    member->DrawControlNet(canvas, dc, mode, penWidth, shownControls);
}

void SELECTION::UpdateControls() {
  for (REAL_OBJECT *member : Children())
    member->ForEachControl(ShownControls, [](ObjectControl &control) {
      control.UpdateManipulators();
    });
}

void SELECTION::DestroyControls() {
  for (REAL_OBJECT *member : Children())
    member->DestroyControls();
}

void SELECTION::RefreshControls(std::uint32_t mask) {
  for (REAL_OBJECT *member : Children())
    member->ShowControls(ShownControls, mask);
}

void SELECTION::ShowControls(std::uint32_t current, std::uint32_t requested) {
  for (REAL_OBJECT *member : Children())
    member->ShowControls(current, requested);
}

void SELECTION::HideControls() {
  for (REAL_OBJECT *member : Children())
    member->HideControls();
  ShownControls = 0;
}

void SELECTION::SetHidden(bool hidden) {
  for (REAL_OBJECT *member : Children())
    member->SetHidden(hidden);
}

void SELECTION::Select(REAL_OBJECT *object) {
  if (object == nullptr || Contains(object) ||
      object->FindAncestorIn(Children()) != nullptr)
    return;
  // A member inside the new one's subtree would be moved, mirrored or
  // deleted twice: it leaves.
  for (std::size_t i = ChildCount(); i-- > 0;) {
    if (REAL_OBJECT *member = Child(i); IsBelow(*member, *object))
      Deselect(member);
  }
  ControlsShown = true;
  object->SetControlsShown(true);
  MutableChildren().Add(object);
  if (ChildCount() == 1)
    ShownControls = kFirstMemberControls;
  RecomputeControls();
}

void SELECTION::Deselect(REAL_OBJECT *object) {
  if (object == nullptr || !Contains(object))
    return;
  // An object outside the selection has no hot spots.
  object->HideControls();
  MutableChildren().Remove(object);
  object->SetControlsShown(false);
  RecomputeControls();
}

void SELECTION::ClearSelection() {
  for (REAL_OBJECT *member : Children())
    member->HideControls();
  SetControlsShown(false);
  ForgetAllChildren();
  RecomputeControls();
}

void SELECTION::RecomputeControls() {
  if (SelectionMode == 1) {
    AvailableControls = kRestrictedControls;
  } else {
    AvailableControls = 0;
    for (REAL_OBJECT *member : Children())
      AvailableControls |= member->GetAvailableControls();
  }
  ShownControls &= AvailableControls;
}

} // namespace tav
