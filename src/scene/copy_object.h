#pragma once

#include <memory>

namespace tav {

class REAL_OBJECT;

// A deep copy of the object by its class's copy constructor, as the class
// table offers it for the object's type number; classes without a copy (the
// world, the selection, blobs, polygons, lines, arcs, tube and area lights)
// give null.
std::unique_ptr<REAL_OBJECT> CopyObject(REAL_OBJECT &object);

} // namespace tav
