#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "geometry/dyn_array.h"
#include "representation/canvas.h"
#include "representation/detail_level.h"
#include "scene/pick_collector.h"

namespace tav {

class REAL_OBJECT;

// A pick rectangle in view coordinates (pixels from the window centre, y
// upward): x0 < x1 and y0 > y1, that is left, top, right, bottom.
struct PickRectangle {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;

  friend constexpr bool operator==(const PickRectangle &,
                                   const PickRectangle &) = default;
};

// The picking canvas: objects draw their cached projections of the clicked
// view (the one in slot index) onto it, and it answers whether a segment
// crosses the border of the pick rectangle. Objects that answered are
// collected, or their parents.
class SELECTION_FINDER : public CANVAS, public PickCollector {
public:
  static constexpr std::int16_t kCrossingFence = 0;
  static constexpr std::int16_t kWindowFence = 1;
  static constexpr std::int16_t kClick = 2;
  static constexpr std::int16_t kCollectParents = 0;
  static constexpr std::int16_t kCollectObjects = 1;
  // A drag at least this long (pixels) is a fence, a shorter one a click.
  static constexpr float kFenceThreshold = 2.0f;

  // Crossing test: true when the segment crosses a side of the rectangle
  // (top, left, bottom, right, in this order); a segment shorter than 0.01
  // or lying wholly inside does not count. hitParameter gets the distance
  // along the segment of the side tried last.
  std::uint8_t DrawLine(const ViewPoint &a, const ViewPoint &b) override;
  // The finder never projects by itself: a representation whose cache of the
  // clicked view is stale is projected by that view (when Prepare was given
  // one), so that its picture is the one on screen.
  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool inPlace) override;

  // pickTarget 1 keeps the object, 0 its parent (once, and only when it has
  // one); any other value keeps nothing.
  void AddFound(REAL_OBJECT &object) override;
  std::size_t FoundCount() const override { return found.Count(); }
  bool StopsAtFirstHit() const override { return fenceMode == kClick; }

  // Sets up a pick in viewport slot `slot` from the press and release points
  // (view coordinates): a fence spanned by both when they are at least 2
  // pixels apart (window fence unless crossing), else a click square of
  // hotspotSize around the release point. Empties found. view, when given,
  // is the clicked view (its slot should be slot).
  void Prepare(const ViewPoint &press, const ViewPoint &release,
               std::int16_t target, bool crossing, int hotspotSize,
               std::int16_t slot, CANVAS *view = nullptr);

  // Tests the objects under root and returns the number found. A window
  // fence finds every visible object all of whose drawn edges lie inside
  // the rectangle; the other modes use the objects' own hit tests, so that
  // a click takes the first hit in tree order. Forgets the view given to
  // Prepare.
  std::size_t Search(REAL_OBJECT &root, const DetailLevel &detail);

  float hitParameter = 0.0f;
  DynArray<REAL_OBJECT *> found;
  PickRectangle rect;
  std::int16_t pickTarget = kCollectObjects;
  std::int16_t reserved = 0;
  std::int16_t fenceMode = kClick;

private:
  bool Crosses(const ViewPoint &a, const ViewPoint &b);
  bool Inside(const ViewPoint &p) const;
  // The window-fence walk through the subtree of object.
  void SearchInside(REAL_OBJECT &object, const DetailLevel &detail);

  // Set during the window-fence walk: DrawLine then stops at the first
  // segment that is not wholly inside.
  CANVAS *view_ = nullptr;
  bool containment_ = false;
  std::size_t segmentsInside_ = 0;
  std::unordered_set<REAL_OBJECT *> parents_;
};

// The program's finder, built on first use.
SELECTION_FINDER &TheSelectionFinder();

} // namespace tav
