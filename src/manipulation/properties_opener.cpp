#include "manipulation/properties_opener.h"

#include <utility>

namespace tav {
namespace {

PropertiesDialogOpener &Registered() {
  static PropertiesDialogOpener opener;
  return opener;
}

} // namespace

PropertiesDialogOpener
SetPropertiesDialogOpener(PropertiesDialogOpener opener) {
  std::swap(Registered(), opener);
  return opener;
}

const PropertiesDialogOpener &ThePropertiesDialogOpener() {
  return Registered();
}

} // namespace tav
