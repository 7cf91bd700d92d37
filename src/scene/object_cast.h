#pragma once

#include <concepts>

#include "scene/real_object.h"

namespace tav {

// The object as the concrete class T when its type number is T's, else
// null. The type number makes the step down sound; classes below a virtual
// base (the solids and groups) take it with dynamic_cast, the others with
// static_cast.
template <typename T>
requires std::derived_from<T, REAL_OBJECT> T *ObjectAs(REAL_OBJECT &object) {
  if (object.TypeId() != T::kTypeId)
    return nullptr;
  if constexpr (requires(REAL_OBJECT * p) { static_cast<T *>(p); })
    return static_cast<T *>(&object);
  else
    return dynamic_cast<T *>(&object);
}

template <typename T>
requires std::derived_from<T, REAL_OBJECT>
const T *ObjectAs(const REAL_OBJECT &object) {
  return ObjectAs<T>(const_cast<REAL_OBJECT &>(object));
}

// Whether the object's type number is T's.
template <typename T> bool IsObjectOf(const REAL_OBJECT &object) {
  return object.TypeId() == T::kTypeId;
}

} // namespace tav
