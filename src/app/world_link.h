#pragma once

#include <memory>

namespace tav {

class REAL_OBJECT;

// Links the object under the world of the scene (Paste, Import); null (and
// the object deleted) when the world cannot take it: it is full, or the
// object's groups would nest deeper than a tree may, which a message box
// says.
REAL_OBJECT *LinkToWorld(std::unique_ptr<REAL_OBJECT> object);

} // namespace tav
