#include "app/object_properties_link.h"

#include <utility>

#include "platform/message_box.h"

namespace tav {
namespace {

ObjectPropertiesOpener &Opener() {
  static ObjectPropertiesOpener opener;
  return opener;
}

} // namespace

ObjectPropertiesFlags &PropertiesFlags() {
  static ObjectPropertiesFlags flags;
  return flags;
}

ObjectPropertiesOpener
SetObjectPropertiesOpener(ObjectPropertiesOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

void OpenObjectProperties(platform::WindowHandle owner) {
  if (Opener()) {
    Opener()(owner);
    return;
  }
  // Until the dialog is installed the double click says so rather than
  // doing nothing unseen.
  platform::MessageBox(owner, "This command is not available yet.",
                       platform::kAppTitle,
                       platform::MbOk | platform::MbIconInformation);
}

} // namespace tav
