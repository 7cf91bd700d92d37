#pragma once

#include <initializer_list>

#include "geometry/dyn_array.h"
#include "scene/real_object.h"

namespace tav::test {

// The objects in a list, as constructs and meshes take their parts.
inline DynArray<REAL_OBJECT *>
ListOf(std::initializer_list<REAL_OBJECT *> objects) {
  DynArray<REAL_OBJECT *> list;
  for (REAL_OBJECT *object : objects)
    list.Add(object);
  return list;
}

} // namespace tav::test
