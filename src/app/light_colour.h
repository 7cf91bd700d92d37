#pragma once

#include "platform/colour_dialog.h"

namespace tav {

struct ModifyContext;

// The light modify page's colour dialog record as the page starts it: owned
// by the page, the sixteen custom colours black, starting from the given
// colour with the custom-colour part open.
void FillLightColourRequest(platform::ColourRequest &request,
                            platform::WindowHandle owner);

// "set color...": the dialog starts from the last selected light's colour;
// custom colour i is the colour of the selection's member i when that is a
// light, else a yellow (255, 255, 16 i + 15). OK gives every selected light
// the chosen colour; Cancel changes nothing. Nothing is redrawn: lights are
// drawn in the light colour of the settings.
void SetLightColour(ModifyContext &context);

} // namespace tav
