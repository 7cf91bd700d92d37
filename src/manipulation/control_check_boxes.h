#pragma once

#include <array>
#include <cstdint>

namespace tav {

class SELECTION;

// The control check boxes 0 .. 7 of the mode palette: "Translate",
// "Scale", "[Shear]", "Rotate", "[Axis Position]" (never enabled),
// "[Radius]", "[Bounds]" and "Control Points".
inline constexpr int kControlCheckBoxCount = 8;

struct ControlCheckBox {
  bool enabled = false;
  bool checked = false;
  friend bool operator==(const ControlCheckBox &,
                         const ControlCheckBox &) = default;
};

using ControlCheckBoxes = std::array<ControlCheckBox, kControlCheckBoxCount>;

// The control kinds a box switches, as a control mask (the radius and bounds
// boxes two kinds each, the control-point box every control-point kind).
std::uint32_t ControlBitsOfCheckBox(int box);

// What the boxes show ("Selection Changed" and at start): without a selection
// (or with an empty one) every box is disabled and unchecked; otherwise a box
// is enabled when the selection offers its kinds (the control-point box when
// it offers the first control point) and checked when it is enabled and its
// kinds are shown.
ControlCheckBoxes ControlCheckBoxStates(const SELECTION *selection);

// The shown-controls mask the checked boxes ask for.
std::uint32_t
ControlMaskOfCheckBoxes(const std::array<bool, kControlCheckBoxCount> &checked);

// A click on one of the boxes, given the boxes' checked states after the
// click: in every view the manipulators of the kinds switched off are
// erased, the selection shows the new mask (its hot-spot windows come and go
// with it), and the manipulators switched on are drawn. Returns false (and
// changes nothing) without a selection with members.
bool ClickControlCheckBox(
    SELECTION *selection,
    const std::array<bool, kControlCheckBoxCount> &checked);

} // namespace tav
