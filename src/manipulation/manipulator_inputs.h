#pragma once

#include <cstdint>

#include "representation/detail_level.h"

namespace tav {

// What the manipulators and the drag read of the editor's settings and
// state (the settings' defaults while no settings record exists).
struct ManipulatorInputs {
  float handleSize = 3.0f;      // world units
  std::int16_t hotspotSize = 5; // pixels
  bool uniformScale = true;     // "&Uniform Scale"
  bool multipleViewportDrag = false;
  DetailLevel dragDetail{DetailLevel::kSkip, 3};
  // 0 the drag detail, 1 the view-change detail, 2 boxes.
  std::int16_t otherViewportsDetail = 1;
  DetailLevel viewChangeDetail{DetailLevel::kSkip, 3};
};

ManipulatorInputs CurrentManipulatorInputs();

} // namespace tav
