#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device_context.h"
#include "platform/window.h"

namespace tav::platform {

enum ColourDialogFlags : unsigned {
  CcRgbInit = 0x0001,  // start from `colour`
  CcFullOpen = 0x0002, // show the custom-colour part at once
};

// The colour chooser's record: kept by the caller between uses, with its
// sixteen custom colours, which the dialog reads and writes back.
struct ColourRequest {
  WindowHandle owner = nullptr;
  ColorRef colour = Rgb(0, 0, 0);
  std::array<ColorRef, 16> customColours{};
  unsigned flags = 0;
};

class ColourDialogHandler {
public:
  virtual ~ColourDialogHandler() = default;
  // The chosen colour, or nothing on Cancel; may change the custom colours.
  virtual std::optional<ColorRef> Choose(ColourRequest &request) = 0;
};

std::unique_ptr<ColourDialogHandler>
SetColourDialogHandler(std::unique_ptr<ColourDialogHandler> handler);

// Runs the colour chooser; on OK the chosen colour is also stored in
// request.colour. Without a handler it is cancelled.
std::optional<ColorRef> ChooseColor(ColourRequest &request);

// Records a copy of every request as it arrived and answers from a queue
// (nothing for Cancel; an empty queue cancels).
class ScriptedColourDialogHandler : public ColourDialogHandler {
public:
  std::optional<ColorRef> Choose(ColourRequest &request) override;

  std::vector<ColourRequest> records;
  std::deque<std::optional<ColorRef>> answers;
};

class ScopedColourDialogScript {
public:
  ScopedColourDialogScript();
  ~ScopedColourDialogScript();
  ScopedColourDialogScript(const ScopedColourDialogScript &) = delete;
  ScopedColourDialogScript &
  operator=(const ScopedColourDialogScript &) = delete;

  void Choose(ColorRef colour) { handler_->answers.emplace_back(colour); }
  void Cancel() { handler_->answers.emplace_back(std::nullopt); }
  const std::vector<ColourRequest> &Records() const {
    return handler_->records;
  }

private:
  ScriptedColourDialogHandler *handler_;
  std::unique_ptr<ColourDialogHandler> previous_;
};

} // namespace tav::platform
