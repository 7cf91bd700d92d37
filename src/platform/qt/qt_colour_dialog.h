#pragma once

#include "platform/colour_dialog.h"

namespace tav::platform::qt {

// The colour chooser as Qt's own colour dialog, with the request's sixteen
// custom colours in its custom-colour boxes.
class QtColourDialogHandler : public ColourDialogHandler {
public:
  std::optional<ColorRef> Choose(ColourRequest &request) override;
};

} // namespace tav::platform::qt
