#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog.h"
#include "representation/detail_level.h"

namespace tav {

// The detail-level controls of the detail dialogs (object dragging,
// viewport change and an object's static detail): radio buttons "&Full",
// "&Skip" and "&Box" choose the level, a scroll bar the skip step from 1 to
// 10, and a text shows the step. They work on a copy of a record.
class DetailLevelControls {
public:
  static constexpr int kFull = 1001;
  static constexpr int kSkip = 1002;
  static constexpr int kBox = 1003;
  static constexpr int kStepBar = 1004;
  static constexpr int kStepText = 1005;
  static constexpr int kMinStep = 1;
  static constexpr int kMaxStep = 10;

  // The controls, their top left corner at (x, y) in dialog units; they
  // take 120 x 52 units.
  static std::vector<platform::ControlTemplate> Controls(int x, int y);

  explicit DetailLevelControls(const DetailLevel &record) : level_(record) {}

  // Checks the level's button and gives it the focus; sets the bar and the
  // text from the step.
  void Show(platform::Dialog &dialog);
  // A click on one of the radio buttons; false for other controls.
  bool OnCommand(int id);
  // A scroll of the step bar; false for other controls.
  bool OnScroll(platform::Dialog &dialog, int id, platform::ScrollCode code,
                int position);

  const DetailLevel &Level() const { return level_; }

private:
  void ShowStep(platform::Dialog &dialog);

  DetailLevel level_;
};

// The step after a scroll bar event: the arrows and the page areas move it
// by one, the thumb gives its position, top and bottom the ends; it stays
// within 1 .. 10.
std::int16_t ScrolledDetailStep(std::int16_t step, platform::ScrollCode code,
                                int position);

} // namespace tav
