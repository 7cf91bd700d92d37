#pragma once

#include <string>

#include "platform/window.h"

namespace tav::test {

// Stands in for the main window so that boxes owned by it can be checked.
class FakeMainWindow : public platform::Window {
public:
  FakeMainWindow() { platform::RegisterWindow(this); }
  std::string ClassName() const override {
    return std::string(platform::kAppTitle);
  }
  std::string Title() const override { return "TAV: The Demo [UNNAMED.TAV]"; }
};

} // namespace tav::test
