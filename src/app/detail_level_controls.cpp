#include "app/detail_level_controls.h"

#include <algorithm>
#include <string>

namespace tav {

using platform::ControlKind;
using platform::ScrollCode;

std::int16_t ScrolledDetailStep(std::int16_t step, ScrollCode code,
                                int position) {
  int next = step;
  switch (code) {
  case ScrollCode::LineUp:
  case ScrollCode::PageUp:
    next = step - 1;
    break;
  case ScrollCode::LineDown:
  case ScrollCode::PageDown:
    next = step + 1;
    break;
  case ScrollCode::ThumbPosition:
  case ScrollCode::ThumbTrack:
    next = position;
    break;
  case ScrollCode::Top:
    next = kMinimumDetailStep;
    break;
  case ScrollCode::Bottom:
    next = kMaximumDetailStep;
    break;
  }
  return static_cast<std::int16_t>(
      std::clamp<int>(next, kMinimumDetailStep, kMaximumDetailStep));
}

void AddDetailLevelControls(std::vector<platform::ControlTemplate> &controls,
                            int x, int y) {
  const platform::ControlTemplate added[] = {
      {ControlKind::GroupBox, -1, "Detail level", x, y, 118, 62},
      {ControlKind::RadioButton, kDetailFullButton, "&Full", x + 8, y + 12, 50,
       10, platform::CsGroup},
      {ControlKind::RadioButton, kDetailSkipButton, "&Skip", x + 8, y + 24, 50,
       10},
      {ControlKind::RadioButton, kDetailBoxButton, "&Box", x + 8, y + 36, 50,
       10},
      {ControlKind::ScrollBar, kDetailStepBar, "", x + 8, y + 48, 80, 9},
      {ControlKind::Static, kDetailStepText, "", x + 94, y + 49, 18, 8},
  };
  controls.insert(controls.end(), std::begin(added), std::end(added));
}

bool DetailLevelControls::Show(platform::Dialog &dialog) {
  bool focused = false;
  if (value_.level >= DetailLevel::kFull && value_.level <= DetailLevel::kBox) {
    const int button = kDetailFullButton + value_.level;
    dialog.CheckRadioButton(kDetailFullButton, kDetailBoxButton, button);
    dialog.SetFocus(button);
    focused = true;
  }
  dialog.SetScrollRange(kDetailStepBar, kMinimumDetailStep, kMaximumDetailStep);
  ShowStep(dialog);
  return !focused;
}

bool DetailLevelControls::OnCommand(platform::Dialog &, int id) {
  if (id < kDetailFullButton || id > kDetailBoxButton)
    return false;
  value_.level = static_cast<std::int16_t>(id - kDetailFullButton);
  return true;
}

bool DetailLevelControls::OnScroll(platform::Dialog &dialog, int id,
                                   ScrollCode code, int position) {
  if (id != kDetailStepBar)
    return false;
  value_.step = ScrolledDetailStep(value_.step, code, position);
  ShowStep(dialog);
  return true;
}

void DetailLevelControls::ShowStep(platform::Dialog &dialog) const {
  dialog.SetScrollPosition(kDetailStepBar, value_.step);
  dialog.SetItemText(kDetailStepText, std::to_string(value_.step));
}

} // namespace tav
