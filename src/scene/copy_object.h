#pragma once

#include <cstdint>
#include <memory>

namespace tav {

class REAL_OBJECT;

// Makes a copy of an object of the source's class, or null.
using CopyFunction = std::unique_ptr<REAL_OBJECT> (*)(REAL_OBJECT &source);

// A deep copy of the object by its class's copy constructor, chosen by the
// object's type number; classes without an entry (the world, the selection,
// blobs, polygons, lines, arcs, tube and area lights) give null.
std::unique_ptr<REAL_OBJECT> CopyObject(REAL_OBJECT &object);

// Sets the copy function of a type number (null removes it) and returns the
// one it replaces. The scene classes are entered by the table in
// copy_object.cpp; this is for classes defined elsewhere.
CopyFunction RegisterCopyFunction(std::uint16_t typeId, CopyFunction copy);

} // namespace tav
