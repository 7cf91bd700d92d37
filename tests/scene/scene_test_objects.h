#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "geometry/dyn_array.h"
#include "geometry/matrix4.h"
#include "representation/canvas.h"
#include "scene/group.h"
#include "scene/light.h"
#include "scene/pick_collector.h"
#include "scene/solid.h"
#include "support/object_list.h"

namespace tav::test {

// A solid for tests: the unit ball of its local frame (or, with a box of its
// own, that box as its local bounds), placed by its Lcs. It records the
// evaluated-display flag it was given.
class TestBall : public SOLID {
public:
  static constexpr std::uint16_t kTypeId = 9001;

  TestBall() {
    RepresentationUse = kUseSpeedBrep;
    UpdateSpeedBrep();
  }
  // A ball of the radius around the centre.
  TestBall(const Vector3 &centre, float radius) : TestBall() {
    Scale({radius, radius, radius});
    Translate(centre);
  }
  TestBall(const TestBall &other)
      : HAS_TEXTURE(other), SOLID(other), evalFlag(other.evalFlag) {
    UpdateSpeedBrep();
  }

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return "Test ball"; }

  BoundingBox LocalBounds() override {
    if (!LocalBoxValid) {
      LocalBox = localBounds;
      LocalBoxValid = true;
    }
    return LocalBox;
  }

  bool IsInside(const Vector3 &p) override {
    if (!SOLID::IsInside(p))
      return false;
    const Vector3 local = TransformPoint(p, GetInverse());
    return Dot(local, local) <= 1.0;
  }

  void SetEvalFlag(std::uint8_t flag) override {
    evalFlag = flag;
    ++evalFlagCalls;
  }

  // Lets a test offer more controls (vertex controls, for example).
  void OfferControls(std::uint32_t mask) { SetAvailableControls(mask); }

  BoundingBox localBounds{{-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}};
  std::uint8_t evalFlag = 0;
  int evalFlagCalls = 0;
};

// A light for the collection tests.
class TestLamp : public LIGHT {
public:
  TestLamp() { UpdateSpeedBrep(); }
};

// A canvas whose every segment counts (a pick rectangle over everything, or
// a view that records how much was drawn) and that collects hits.
class CountingCanvas : public CANVAS, public PickCollector {
public:
  std::uint8_t DrawLine(const ViewPoint &, const ViewPoint &) override {
    ++lines;
    return stopAtFirstLine ? 1 : 0;
  }
  void AddFound(REAL_OBJECT &object) override { found.push_back(&object); }
  std::size_t FoundCount() const override { return found.size(); }
  bool StopsAtFirstHit() const override { return singleClick; }

  int lines = 0;
  bool stopAtFirstLine = true;
  bool singleClick = false;
  std::vector<REAL_OBJECT *> found;
};

inline std::vector<REAL_OBJECT *> ChildrenOf(const GROUP &group) {
  return {group.Children().begin(), group.Children().end()};
}

// True when every element differs by at most tolerance.
inline bool NearlyEqual(const Matrix4 &a, const Matrix4 &b,
                        double tolerance = 1e-9) {
  for (int i = 0; i < 16; ++i) {
    if (a.e[i] - b.e[i] > tolerance || b.e[i] - a.e[i] > tolerance)
      return false;
  }
  return true;
}

} // namespace tav::test
