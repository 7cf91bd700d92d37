#include "app/light_colour.h"

#include "app/modify_commands.h"
#include "scene/light.h"
#include "scene/object_selection.h"

namespace tav {

void FillLightColourRequest(platform::ColourRequest &request,
                            platform::WindowHandle owner) {
  request.owner = owner;
  request.customColours.fill(0);
  request.flags = platform::CcRgbInit | platform::CcFullOpen;
}

void SetLightColour(ModifyContext &context) {
  if (!CanSetLightColour(ButtonContextOf(context)))
    return;
  const DynArray<REAL_OBJECT *> &members = context.selection->Children();
  platform::ColourRequest &request = context.colourRequest;
  for (std::size_t i = 0; i < request.customColours.size(); ++i) {
    LIGHT *light = i < members.Count() ? members.Get(i)->AsLight() : nullptr;
    if (light != nullptr) {
      const LIGHT::Rgb c = light->Colour;
      request.customColours[i] = platform::Rgb(c.red, c.green, c.blue);
      request.colour = request.customColours[i];
    } else {
      request.customColours[i] =
          platform::Rgb(255, 255, 16 * static_cast<int>(i) + 15);
    }
  }
  const std::optional<platform::ColorRef> chosen =
      platform::ChooseColor(request);
  if (!chosen)
    return;
  const LIGHT::Rgb colour{static_cast<std::uint8_t>(platform::RedOf(*chosen)),
                          static_cast<std::uint8_t>(platform::GreenOf(*chosen)),
                          static_cast<std::uint8_t>(platform::BlueOf(*chosen))};
  for (REAL_OBJECT *member : members)
    if (LIGHT *light = member->AsLight())
      light->Colour = colour;
}

} // namespace tav
