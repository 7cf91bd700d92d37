#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog.h"
#include "views/detail_level.h"

namespace tav {

// The detail-level controls shared by the detail dialogs (object dragging,
// viewport change and an object's static detail): radio buttons 1001
// "&Full", 1002 "&Skip" and 1003 "&Box" choose the level, the horizontal
// scroll bar 1004 the step from 1 to 10, and text 1005 shows the step.
inline constexpr int kDetailFullButton = 1001;
inline constexpr int kDetailSkipButton = 1002;
inline constexpr int kDetailBoxButton = 1003;
inline constexpr int kDetailStepBar = 1004;
inline constexpr int kDetailStepText = 1005;
inline constexpr std::int16_t kMinimumDetailStep = 1;
inline constexpr std::int16_t kMaximumDetailStep = 10;

// The step after a scroll bar event: the arrows and the page areas move it
// by one within 1 .. 10, the thumb gives its position, top and bottom the
// ends.
std::int16_t ScrolledDetailStep(std::int16_t step, platform::ScrollCode code,
                                int position);

// Appends the controls in a group box "Detail level" of 118 x 62 dialog
// units whose top left corner is at (x, y).
void AddDetailLevelControls(std::vector<platform::ControlTemplate> &controls,
                            int x, int y);

// The working copy of one detail record while its dialog is open.
class DetailLevelControls {
public:
  explicit DetailLevelControls(const DetailLevel &record) : value_(record) {}

  // Checks the button of the level and gives it the focus, and sets the
  // scroll bar and the text to the step. False when it has put the focus
  // (a level outside 0 .. 2 checks no button and leaves the focus alone).
  bool Show(platform::Dialog &dialog);
  // True when the command was one of the level buttons.
  bool OnCommand(platform::Dialog &dialog, int id);
  // True when the event came from the step bar.
  bool OnScroll(platform::Dialog &dialog, int id, platform::ScrollCode code,
                int position);

  const DetailLevel &Value() const { return value_; }

private:
  void ShowStep(platform::Dialog &dialog) const;

  DetailLevel value_;
};

} // namespace tav
