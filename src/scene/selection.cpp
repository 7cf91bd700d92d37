#include "scene/selection.h"

#include "manipulation/control.h"

namespace tav {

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

void SELECTION::DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                               DrawMode mode, int penWidth,
                               std::uint32_t shownControls) {
  for (REAL_OBJECT *member : Children())
    member->DrawControlNet(canvas, dc, mode, penWidth, shownControls);
}

void SELECTION::UpdateControls() {
  for (REAL_OBJECT *member : Children())
    member->ForEachControl(
        ShownControls, [](CONTROL &control) { control.UpdateManipulators(); });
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
  if (object == nullptr || Contains(object))
    return;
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
  MutableChildren().Remove(object);
  object->SetControlsShown(false);
  RecomputeControls();
}

void SELECTION::ClearSelection() {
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
