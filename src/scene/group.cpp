/*
 * Passes operations down the scene tree: a child that is itself a group runs the same override, so
 * each call reaches the whole subtree. Transforms go to the children before the node's own part,
 * while drawing, levels and representations start with the node. Link and the copy constructor
 * take children in through AdoptChild, and Unlink lets them go through Release, which reverses the
 * parent and level changes. The two box methods keep their unions until InvalidateExtents drops
 * them.
 */
#include "scene/group.h"

#include <unordered_set>
#include <utility>

#include "platform/message_box.h"
#include "scene/copy_object.h"
#include "scene/pick_collector.h"
#include "scene/scene_context.h"
#include "scene/solid.h"
#include "scene/world.h"

namespace tav {

GROUP::GROUP(const GROUP &other) : HAS_TEXTURE(other) {
  for (REAL_OBJECT *child : other.children_) {
    std::unique_ptr<REAL_OBJECT> copy = CopyObject(*child);
    if (!copy) {
      platform::MessageBox(nullptr, "Tried to copy object of unknown type",
                           "Error", platform::MbOk | platform::MbIconStop);
      continue;
    }
    // The source group held its children within its capacity, so the
    // copies are taken without Link's capacity rule (which would ask the
    // class constants of a group still under construction).
    AdoptChild(copy.release());
  }
  UpdateSpeedBrep();
}

GROUP::~GROUP() {
  // Taken out first, so that no child sees a half-destroyed list.
  DynArray<REAL_OBJECT *> children(std::move(children_));
  for (REAL_OBJECT *child : children) {
    // Cleared before the delete, so that the dying child no longer refers to this group.
    child->SetParent(nullptr);
    delete child;
  }
}

// Children are not placed relative to the group's frame, so each receives the full offset itself;
// moving only the group's Lcs would leave them behind. The other transforms follow the same
// pattern.
void GROUP::Translate(const Vector3 &offset) {
  for (REAL_OBJECT *child : children_)
    child->Translate(offset);
  REAL_OBJECT::Translate(offset);
}

void GROUP::Scale(const Vector3 &factors) {
  for (REAL_OBJECT *child : children_)
    child->Scale(factors);
  REAL_OBJECT::Scale(factors);
}

void GROUP::Shear(std::int16_t plane, float a, float b) {
  for (REAL_OBJECT *child : children_)
    child->Shear(plane, a, b);
  REAL_OBJECT::Shear(plane, a, b);
}

void GROUP::Rotate(const Vector3 &angles) {
  for (REAL_OBJECT *child : children_)
    child->Rotate(angles);
  REAL_OBJECT::Rotate(angles);
}

void GROUP::Transform(const Matrix4 &m) {
  for (REAL_OBJECT *child : children_)
    child->Transform(m);
  REAL_OBJECT::Transform(m);
}

void GROUP::SetOrigin(const Vector3 &origin) { SetLocation(origin); }

void GROUP::ResetTransform() { ResetOrientation(); }

void GROUP::Draw(CANVAS &canvas, const DetailLevel &level) {
  REAL_OBJECT::Draw(canvas, level);
  // The node's own drawing above uses the level as given; only the children get it combined with
  // this group's StaticDetail. Nested groups combine again with theirs, so the settings accumulate
  // down the tree.
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *child : children_)
    child->Draw(canvas, combined);
}

void GROUP::ScaleProjection(CANVAS &canvas, const Vector3 &factors,
                            const DetailLevel &level) {
  REAL_OBJECT::ScaleProjection(canvas, factors, level);
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *child : children_)
    child->ScaleProjection(canvas, factors, combined);
}

void GROUP::OffsetProjection(CANVAS &canvas, const Vector3 &offset,
                             const DetailLevel &level) {
  REAL_OBJECT::OffsetProjection(canvas, offset, level);
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *child : children_)
    child->OffsetProjection(canvas, offset, combined);
}

void GROUP::DrawInMode(CANVAS &canvas, platform::DeviceContext *dc,
                       DrawMode mode, int penWidth, const DetailLevel &level,
                       bool selected) {
  if (!IsVisible())
    return;
  REAL_OBJECT::DrawInMode(canvas, dc, mode, penWidth, level, selected);
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *child : children_)
    child->DrawInMode(canvas, dc, mode, penWidth, combined, selected);
}

std::size_t GROUP::HitTest(CANVAS &canvas, PickCollector &found,
                           const DetailLevel &level) {
  // A hidden group adds no hits, but still returns the count found so far, which may come from
  // objects tested earlier.
  if (!IsVisible())
    return found.FoundCount();
  REAL_OBJECT::HitTest(canvas, found, level);
  const DetailLevel combined = CombineDetail(level, StaticDetail);
  for (REAL_OBJECT *child : children_) {
    // Tested before each child, the first included, because the group's own part or an earlier
    // object may already have supplied the one hit wanted.
    if (found.StopsAtFirstHit() && found.FoundCount() >= 1)
      break;
    child->HitTest(canvas, found, combined);
  }
  return found.FoundCount();
}

void GROUP::CollectObjects(DynArray<REAL_OBJECT *> &objects) {
  REAL_OBJECT::CollectObjects(objects);
  for (REAL_OBJECT *child : children_)
    child->CollectObjects(objects);
}

void GROUP::AddLevel(std::uint16_t n) {
  REAL_OBJECT::AddLevel(n);
  for (REAL_OBJECT *child : children_)
    child->AddLevel(n);
}

void GROUP::SubtractLevel(std::uint16_t n) {
  REAL_OBJECT::SubtractLevel(n);
  for (REAL_OBJECT *child : children_)
    child->SubtractLevel(n);
}

void GROUP::SetControlsShown(bool shown) {
  REAL_OBJECT::SetControlsShown(shown);
  for (REAL_OBJECT *child : children_)
    child->SetControlsShown(shown);
}

BoundingBox GROUP::MaxExtent() {
  // Computed once and then served from WorldBox, so a change to a child's extent shows here only
  // after this group's cache has been invalidated.
  if (!WorldBoxValid) {
    BoundingBox box;
    bool first = true;
    for (REAL_OBJECT *child : children_) {
      const BoundingBox childBox = child->MaxExtent();
      // The first child's box replaces the default one instead of joining it: a single child at
      // (5, 5, 5)-(6, 6, 6) gives exactly that box, not one stretched back to the origin.
      if (first)
        box = childBox;
      else
        Union(box, childBox);
      first = false;
    }
    WorldBox = box;
    WorldBoxValid = true;
  }
  return WorldBox;
}

BoundingBox GROUP::LocalBounds() {
  if (!LocalBoxValid) {
    BoundingBox box;
    bool first = true;
    // The children's boxes are measured directly in the group's frame through its inverse, fetched
    // once for the loop. This is tighter than transforming the finished world box, which would
    // enclose a box within a box.
    const Matrix4 toLocal = GetInverse();
    for (REAL_OBJECT *child : children_) {
      const BoundingBox childBox = child->BoxExtent(toLocal);
      if (first)
        box = childBox;
      else
        Union(box, childBox);
      first = false;
    }
    LocalBox = box;
    LocalBoxValid = true;
  }
  return LocalBox;
}

void GROUP::Evaluate(TriangleCollection &collection) {
  for (REAL_OBJECT *child : children_) {
    // Evaluate belongs to HAS_TEXTURE, so children without that part are passed over.
    if (HAS_TEXTURE *textured = child->AsHasTexture())
      textured->Evaluate(collection);
  }
}

void GROUP::UpdateRepresentation() {
  REAL_OBJECT::UpdateRepresentation();
  for (REAL_OBJECT *child : children_)
    child->UpdateRepresentation();
}

void GROUP::BuildRepresentation() {
  REAL_OBJECT::BuildRepresentation();
  for (REAL_OBJECT *child : children_)
    child->BuildRepresentation();
}

void GROUP::DeleteRepresentation() {
  REAL_OBJECT::DeleteRepresentation();
  for (REAL_OBJECT *child : children_)
    child->DeleteRepresentation();
}

void GROUP::SetEvalMode(std::int16_t mode) {
  for (REAL_OBJECT *child : children_) {
    if (HAS_TEXTURE *textured = child->AsHasTexture())
      textured->SetEvalMode(mode);
  }
}

void GROUP::ChildrenChanged(std::uint8_t) {}

bool GROUP::IsPointRemoved(const Vector3 &, REAL_OBJECT *) { return false; }

void GROUP::Link(REAL_OBJECT *object) {
  if (object == nullptr || Contains(object))
    return;
  // With MaxChildren 2 and two children present, a third object goes to Parent, which repeats both
  // tests. At a full group without a parent the object stays unlinked, and its ownership does not
  // change.
  if (MaxChildren() == children_.Count()) {
    if (Parent != nullptr)
      Parent->Link(object);
    return;
  }
  AdoptChild(object);
}

// Makes no check for null, duplicates or capacity; callers must have settled these.
void GROUP::AdoptChild(REAL_OBJECT *object) {
  children_.Add(object);
  object->SetParent(this);
  // AddLevel runs through the object's whole subtree. In a group of level 2, a child of level 1
  // becomes 3, and Release later subtracts the same 2, so Level must not change in between without
  // the children changing too.
  object->AddLevel(Level);
  InvalidateExtents();
}

void GROUP::Release(REAL_OBJECT *child) {
  children_.Remove(child);
  child->SetParent(SceneWorld());
  child->SubtractLevel(Level);
  // A group that is also a solid or a trimmed surface can show its children as pieces of an
  // evaluated result; flag 0 puts the departing child back on its own display.
  if (AsSolid() != nullptr || AsTrimmedSurface() != nullptr) {
    if (HAS_TEXTURE *textured = child->AsHasTexture())
      textured->SetEvalFlag(0);
  }
}

void GROUP::Unlink(REAL_OBJECT *object) {
  if (object == nullptr || !Contains(object))
    return;
  Release(object);
  InvalidateExtents();
  // With MinChildren 2, removing one of two children leaves one, which starts the dissolving
  // below. A group without a parent stays, however few children it has.
  if (children_.Count() >= MinChildren() || Parent == nullptr)
    return;
  // Too few children left: they move up to the parent in their order and the
  // group goes away.
  GROUP *parent = Parent;
  // A copy is walked because each Release shrinks children_ and moves its last entry into the gap,
  // which would upset both the loop and the order.
  const DynArray<REAL_OBJECT *> remaining(children_);
  for (REAL_OBJECT *child : remaining) {
    // Release comes before Link so that this group's level is taken off before the new one is
    // added.
    Release(child);
    parent->Link(child);
  }
  // This can dissolve the parent by the same rule, so parent is not used afterwards. The list here
  // is already empty, so the delete takes no child with it.
  parent->Unlink(this);
  delete this;
}

bool GROUP::Contains(const REAL_OBJECT *object) const {
  return children_.Contains(const_cast<REAL_OBJECT *>(object));
}

void GROUP::ReplaceChild(REAL_OBJECT *oldChild, REAL_OBJECT *newChild) {
  for (std::size_t i = 0; i < children_.Count(); ++i) {
    if (children_.Get(i) == oldChild) {
      children_.Set(i, newChild);
      return;
    }
  }
}

// Sets rather than searches of the lists, so that long lists of marked
// objects in a large tree stay linear.
void GROUP::RetainOnly(const DynArray<REAL_OBJECT *> &list) {
  std::unordered_set<const REAL_OBJECT *> children(children_.begin(),
                                                   children_.end());
  DynArray<REAL_OBJECT *> kept;
  for (REAL_OBJECT *entry : list) {
    // Erasing a match lets each child be kept once even if listed twice: children A, B, C with the
    // list C, A, C, X become C, A.
    if (children.erase(entry) != 0)
      kept.Add(entry);
  }
  children_ = std::move(kept);
}

namespace {

void CollectListedIn(const GROUP &group,
                     const std::unordered_set<const REAL_OBJECT *> &listed,
                     DynArray<REAL_OBJECT *> &result) {
  for (REAL_OBJECT *child : group.Children()) {
    // A listed group ends the descent, so its listed members are not reported a second time beside
    // it.
    if (listed.contains(child))
      result.Add(child);
    else if (const GROUP *inner = child->AsGroup())
      CollectListedIn(*inner, listed, result);
  }
}

} // namespace

void GROUP::CollectListed(const DynArray<REAL_OBJECT *> &list,
                          DynArray<REAL_OBJECT *> &result) {
  const std::unordered_set<const REAL_OBJECT *> listed(list.begin(),
                                                       list.end());
  CollectListedIn(*this, listed, result);
}

// Appends to cameras without clearing it, which lets the recursive calls share one list.
void GROUP::CollectCameras(DynArray<Camera *> &cameras) {
  for (REAL_OBJECT *child : children_) {
    if (Camera *camera = child->AsCamera())
      cameras.Add(camera);
    if (GROUP *group = child->AsGroup())
      group->CollectCameras(cameras);
  }
}

void GROUP::CollectLights(DynArray<LIGHT *> &lights) {
  for (REAL_OBJECT *child : children_) {
    if (LIGHT *light = child->AsLight())
      lights.Add(light);
    if (GROUP *group = child->AsGroup())
      group->CollectLights(lights);
  }
}

bool GROUP::IsValidTrimPair() const {
  // The count is tested first so that both Get calls have a valid index.
  return children_.Count() == 2 &&
         children_.Get(0)->AsParametricSurface() != nullptr &&
         children_.Get(1)->AsSolid() != nullptr;
}

// Called for a child under destruction, so it touches only the list and calls nothing on the
// child. Unlike Unlink, it never dissolves the group.
void GROUP::ForgetChild(REAL_OBJECT *child) {
  children_.Remove(child);
  InvalidateExtents();
}

} // namespace tav
