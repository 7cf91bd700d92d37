#include "views/selection_finder.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane_geometry.h"
#include "representation/b_rep.h"
#include "scene/group.h"
#include "scene/real_object.h"

namespace tav {

bool SELECTION_FINDER::Crosses(const ViewPoint &a, const ViewPoint &b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  if (dx * dx + dy * dy < 0.0001f)
    return false;
  const float length = std::sqrt(dx * dx + dy * dy);
  const Vector3 start{a.x, a.y, 0.0f};
  const Vector3 unit{dx / length, dy / length, 0.0f};
  return CrossesHorizontal(start, unit, rect.y0, rect.x0, rect.x1, length,
                           hitParameter) ||
         CrossesVertical(start, unit, rect.x0, rect.y1, rect.y0, length,
                         hitParameter) ||
         CrossesHorizontal(start, unit, rect.y1, rect.x0, rect.x1, length,
                           hitParameter) ||
         CrossesVertical(start, unit, rect.x1, rect.y1, rect.y0, length,
                         hitParameter);
}

bool SELECTION_FINDER::Inside(const ViewPoint &p) const {
  return rect.x0 <= p.x && p.x <= rect.x1 && rect.y1 <= p.y && p.y <= rect.y0;
}

std::uint8_t SELECTION_FINDER::DrawLine(const ViewPoint &a,
                                        const ViewPoint &b) {
  if (containment_) {
    // Stops the object's walk as soon as an edge leaves the rectangle.
    if (!Inside(a) || !Inside(b))
      return 1;
    ++segmentsInside_;
    return 0;
  }
  return Crosses(a, b) ? 1 : 0;
}

void SELECTION_FINDER::ProjectPoints(Vector3 *points, ViewPoint *out,
                                     std::uint8_t *flags, std::uint32_t count,
                                     bool inPlace) {
  if (view_) {
    view_->ProjectPoints(points, out, flags, count, inPlace);
    return;
  }
  CANVAS::ProjectPoints(points, out, flags, count, inPlace);
}

void SELECTION_FINDER::AddFound(REAL_OBJECT &object) {
  if (pickTarget == kCollectObjects) {
    found.Add(&object);
    return;
  }
  if (pickTarget != kCollectParents)
    return;
  REAL_OBJECT *parent = object.GetParent();
  if (parent && parents_.insert(parent).second)
    found.Add(parent);
}

void SELECTION_FINDER::Prepare(const ViewPoint &press, const ViewPoint &release,
                               std::int16_t target, bool crossing,
                               int hotspotSize, std::int16_t slot,
                               CANVAS *view) {
  view_ = view;
  found.Clear();
  parents_.clear();
  pickTarget = target;
  const float dx = release.x - press.x;
  const float dy = release.y - press.y;
  if (std::sqrt(dx * dx + dy * dy) >= kFenceThreshold) {
    rect = {std::min(press.x, release.x), std::max(press.y, release.y),
            std::max(press.x, release.x), std::min(press.y, release.y)};
    fenceMode = crossing ? kCrossingFence : kWindowFence;
  } else {
    const float h = static_cast<float>(hotspotSize) / 2.0f;
    rect = {release.x - h, release.y + h, release.x + h, release.y - h};
    fenceMode = kClick;
  }
  reserved = 0;
  index = slot;
}

void SELECTION_FINDER::SearchInside(REAL_OBJECT &object,
                                    const DetailLevel &detail) {
  if (!object.IsVisible())
    return;
  const DetailLevel combined = CombineDetail(detail, object.GetStaticDetail());
  // The representations the object draws at this level, all of which must
  // stay inside.
  B_REP *reps[2] = {nullptr, nullptr};
  const std::uint8_t use = object.GetRepresentationUse();
  if (combined.level == DetailLevel::kBox) {
    reps[0] = object.GetSpeedBrep();
  } else {
    if ((use & kUseRepresentation) != 0)
      reps[0] = object.GetRepresentation();
    if ((use & kUseSpeedBrep) != 0)
      reps[1] = object.GetSpeedBrep();
  }
  segmentsInside_ = 0;
  bool outside = false;
  for (B_REP *rep : reps) {
    if (rep && !outside)
      outside = rep->Draw(*this, combined);
  }
  if (!outside && segmentsInside_ > 0)
    AddFound(object);
  if (GROUP *group = object.AsGroup()) {
    for (REAL_OBJECT *child : group->Children())
      SearchInside(*child, combined);
  }
}

std::size_t SELECTION_FINDER::Search(REAL_OBJECT &root,
                                     const DetailLevel &detail) {
  if (fenceMode == kWindowFence) {
    containment_ = true;
    SearchInside(root, detail);
    containment_ = false;
  } else {
    root.HitTest(*this, *this, detail);
  }
  // The view may be replaced before the next pick.
  view_ = nullptr;
  return found.Count();
}

SELECTION_FINDER &TheSelectionFinder() {
  static SELECTION_FINDER finder;
  return finder;
}

} // namespace tav
