#include "app/detail_level_controls.h"

#include <algorithm>
#include <string>

namespace tav {

using platform::ControlKind;
using platform::ScrollCode;

std::vector<platform::ControlTemplate> DetailLevelControls::Controls(int x,
                                                                     int y) {
  return {
      {ControlKind::GroupBox, -1, "Detail level", x, y, 120, 52},
      {ControlKind::RadioButton, kFull, "&Full", x + 6, y + 10, 34, 10,
       platform::CsGroup},
      {ControlKind::RadioButton, kSkip, "&Skip", x + 44, y + 10, 34, 10},
      {ControlKind::RadioButton, kBox, "&Box", x + 82, y + 10, 34, 10},
      {ControlKind::ScrollBar, kStepBar, "", x + 6, y + 28, 86, 10},
      {ControlKind::Static, kStepText, "", x + 98, y + 29, 16, 8},
  };
}

void DetailLevelControls::Show(platform::Dialog &dialog) {
  const int button = level_.level == DetailLevel::kSkip  ? kSkip
                     : level_.level == DetailLevel::kBox ? kBox
                                                         : kFull;
  dialog.CheckRadioButton(kFull, kBox, button);
  dialog.SetFocus(button);
  dialog.SetScrollRange(kStepBar, kMinStep, kMaxStep);
  ShowStep(dialog);
}

bool DetailLevelControls::OnCommand(int id) {
  switch (id) {
  case kFull:
    level_.level = DetailLevel::kFull;
    return true;
  case kSkip:
    level_.level = DetailLevel::kSkip;
    return true;
  case kBox:
    level_.level = DetailLevel::kBox;
    return true;
  default:
    return false;
  }
}

bool DetailLevelControls::OnScroll(platform::Dialog &dialog, int id,
                                   ScrollCode code, int position) {
  if (id != kStepBar)
    return false;
  level_.step = ScrolledDetailStep(level_.step, code, position);
  ShowStep(dialog);
  return true;
}

void DetailLevelControls::ShowStep(platform::Dialog &dialog) {
  dialog.SetScrollPosition(kStepBar, level_.step);
  dialog.SetItemText(kStepText, std::to_string(level_.step));
}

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
    next = DetailLevelControls::kMinStep;
    break;
  case ScrollCode::Bottom:
    next = DetailLevelControls::kMaxStep;
    break;
  }
  return static_cast<std::int16_t>(std::clamp(
      next, DetailLevelControls::kMinStep, DetailLevelControls::kMaxStep));
}

} // namespace tav
