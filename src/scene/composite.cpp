#include "scene/composite.h"

namespace tav {

Composite::Composite() { SetName("group #1"); }

Composite::Composite(const Composite &other)
    : HAS_TEXTURE(other), GROUP(other) {}

} // namespace tav
