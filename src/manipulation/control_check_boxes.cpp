/*
 * Translates between the control bits of a selection and the check boxes that stand for them.
 * ControlCheckBoxStates reads the selection into box states; ClickControlCheckBox goes the other
 * way, turning the boxes into a mask, storing it in the selection and redrawing the marks that
 * changed. Box 4 is skipped in both directions.
 */
#include "manipulation/control_check_boxes.h"

#include "manipulation/control_kind.h"
#include "scene/selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

namespace {

constexpr int kAxisPositionBox = 4;
constexpr int kControlPointBox = 7;

// The bits that enable a box; the control-point box is enabled by the first
// control point alone.
std::uint32_t EnablingBits(int box) {
  return box == kControlPointBox ? ControlBit(kFirstControlPoint)
                                 : ControlBitsOfCheckBox(box);
}

void DrawMarksEverywhere(SELECTION &selection, DrawMode mode,
                         std::uint32_t mask) {
  if (mask == 0)
    return;
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      DrawObjectMarks(*view, selection, mode, 1, mask);
}

} // namespace

std::uint32_t ControlBitsOfCheckBox(int box) {
  switch (box) {
  case 0:
  case 1:
  case 2:
  case 3:
  case kAxisPositionBox:
    return ControlBit(box);
  case 5:
    return kRadiusControlBits;
  case 6:
    return kBoundsControlBits;
  case kControlPointBox:
    return kControlPointBits;
  default:
    return 0;
  }
}

ControlCheckBoxes ControlCheckBoxStates(const SELECTION *selection) {
  ControlCheckBoxes boxes;
  // Without a selected object the boxes go back in their default state.
  if (!selection || selection->ChildCount() == 0)
    return boxes;
  const std::uint32_t available = selection->GetAvailableControls();
  const std::uint32_t shown = selection->GetShownControls();
  for (int box = 0; box < kControlCheckBoxCount; ++box) {
    if (box == kAxisPositionBox)
      continue;
    const std::uint32_t enabling = EnablingBits(box);
    ControlCheckBox &b = boxes[static_cast<std::size_t>(box)];
    // Comparing with the whole of enabling, rather than testing for a nonzero result, means that a
    // box standing for several bits is disabled as soon as one of them is unavailable.
    b.enabled = (available & enabling) == enabling;
    b.checked = b.enabled && (shown & enabling) == enabling;
  }
  return boxes;
}

std::uint32_t ControlMaskOfCheckBoxes(
    const std::array<bool, kControlCheckBoxCount> &checked) {
  std::uint32_t mask = 0;
  for (int box = 0; box < kControlCheckBoxCount; ++box) {
    if (box != kAxisPositionBox && checked[static_cast<std::size_t>(box)])
      mask |= ControlBitsOfCheckBox(box);
  }
  return mask;
}

bool ClickControlCheckBox(
    SELECTION *selection,
    const std::array<bool, kControlCheckBoxCount> &checked) {
  if (!selection || selection->ChildCount() == 0)
    return false;
  const std::uint32_t before = selection->GetShownControls();
  const std::uint32_t after = ControlMaskOfCheckBoxes(checked);
  // Only the differences are redrawn, so marks that stay on are not touched. With before = 0011
  // and after = 0110 in binary, 0001 is erased here and 0100 is drawn below, while 0010 is left
  // alone.
  DrawMarksEverywhere(*selection, DrawMode::Erase, before & ~after);
  selection->SetShownControls(after);
  selection->ShowControls(after, 0);
  DrawMarksEverywhere(*selection, DrawMode::Draw, after & ~before);
  return true;
}

} // namespace tav
