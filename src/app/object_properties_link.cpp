#include "app/object_properties_link.h"

#include <utility>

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
  if (Opener())
    Opener()(owner);
}

} // namespace tav
