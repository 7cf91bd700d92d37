#pragma once

#include <cstddef>

namespace tav {

class REAL_OBJECT;

// Where a hit test reports the objects whose edges touched the pick
// rectangle. The picking canvas implements it; the scene only reports hits and
// asks whether a single click already has its object.
class PickCollector {
public:
  virtual ~PickCollector() = default;

  // Records a hit on the object (the collector decides whether it keeps the
  // object itself or its parent).
  virtual void AddFound(REAL_OBJECT &object) = 0;

  // Number of objects collected so far.
  virtual std::size_t FoundCount() const = 0;

  // True for a single click: the walk through a group stops at the first
  // object found, so the first hit in tree order wins.
  virtual bool StopsAtFirstHit() const = 0;
};

} // namespace tav
