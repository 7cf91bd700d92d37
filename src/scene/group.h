#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/dyn_array.h"
#include "scene/has_texture.h"

namespace tav {

// An inner node of the scene tree. A group owns its children (the selection
// groups excepted) and applies the object operations to itself and then to
// every child, so that a whole subtree moves, draws and exports as one.
class GROUP : public virtual HAS_TEXTURE {
public:
  // Deletes the subtree.
  ~GROUP() override;

  GROUP *AsGroup() override { return this; }
  // The textured part, the child count and each child's type number and
  // record, in child order.
  void Write(SceneWriter &out) const override;
  // Reads the group's textured part and its children from the scene file,
  // each child made by the reading constructor of its type number, and then
  // builds the SpeedBrep. The children are appended as they stand in the
  // file (their levels included), without the capacity rule of Link. At
  // damage or an unknown type number the reading stops; the children read
  // before it stay.
  void ReadChildren(SceneReader &in);

  // Children first, then the group's own Lcs.
  void Translate(const Vector3 &offset) override;
  void Scale(const Vector3 &factors) override;
  void Shear(std::int16_t plane, float a, float b) override;
  void Rotate(const Vector3 &angles) override;
  void Transform(const Matrix4 &m) override;
  bool HasFreeLcs() const override { return true; }
  // Moves or resets the group's own frame; the children stay where they are.
  void SetOrigin(const Vector3 &origin) override;
  void ResetTransform() override;
  void Draw(CANVAS &canvas, const DetailLevel &level) override;
  void ScaleProjection(CANVAS &canvas, const Vector3 &factors,
                       const DetailLevel &level) override;
  void OffsetProjection(CANVAS &canvas, const Vector3 &offset,
                        const DetailLevel &level) override;
  // A group that is not visible draws nothing of its subtree; the children
  // draw with the group's combined level.
  void DrawInMode(CANVAS &canvas, platform::DeviceContext *dc, DrawMode mode,
                  int penWidth, const DetailLevel &level,
                  bool selected) override;
  std::size_t HitTest(CANVAS &canvas, PickCollector &found,
                      const DetailLevel &level) override;
  void CollectObjects(DynArray<REAL_OBJECT *> &objects) override;
  void AddLevel(std::uint16_t n) override;
  void SubtractLevel(std::uint16_t n) override;
  void SetControlsShown(bool shown) override;
  // The union of the children's boxes; (0, 0, 0)-(1, 1, 1) without children.
  BoundingBox MaxExtent() override;
  // The children's boxes in the group's local coordinates.
  BoundingBox LocalBounds() override;
  void Evaluate(TriangleCollection &collection) override;
  void UpdateRepresentation() override;
  void BuildRepresentation() override;
  void DeleteRepresentation() override;
  void SetEvalMode(std::int16_t mode) override;

  // A child solid's shape changed (flag 0) or the evaluated display is
  // switched (SetEvalFlag). Plain groups ignore it.
  virtual void ChildrenChanged(std::uint8_t flag);
  // For CSG groups and trimmed surfaces: a point on the surface of child is
  // not on the surface of the combined result.
  virtual bool IsPointRemoved(const Vector3 &point, REAL_OBJECT *child);
  // Fewer children than MinChildren dissolve the group; Link adds a child
  // only below MaxChildren.
  virtual std::uint16_t MinChildren() const { return 0; }
  virtual std::uint16_t MaxChildren() const { return 0; }
  virtual std::string_view PolyrayOperator() const { return "\n"; }

  // Adds the object under this group, or, when the group is full, under the
  // nearest ancestor with room. Nothing happens when no ancestor has room or
  // the object is already a child here. The object must not be a child of
  // another group.
  void Link(REAL_OBJECT *object);
  // Removes a direct child: the last child takes its slot, the object moves
  // to the World and leaves an evaluated display. A group left with fewer
  // than MinChildren children passes them to its parent, leaves it and
  // deletes itself, so the caller must not use the group afterwards when that
  // can happen. The object itself is never deleted.
  void Unlink(REAL_OBJECT *object);
  bool Contains(const REAL_OBJECT *object) const;
  // Puts newChild into the slot of the direct child oldChild; nothing else
  // changes.
  void ReplaceChild(REAL_OBJECT *oldChild, REAL_OBJECT *newChild);
  // The children become those list members that are direct children, in list
  // order; the others leave the list without being deleted or re-parented.
  void RetainOnly(const DynArray<REAL_OBJECT *> &list);
  // The listed objects of the subtree in tree order; a listed group is taken
  // whole, without searching inside it.
  void CollectListed(const DynArray<REAL_OBJECT *> &list,
                     DynArray<REAL_OBJECT *> &result);
  void CollectCameras(DynArray<Camera *> &cameras);
  void CollectLights(DynArray<LIGHT *> &lights);
  // Exactly two children, a parametric surface and then a solid.
  bool IsValidTrimPair() const;
  // Appends a child without the capacity rule (the scene-file reader and
  // copies): it becomes the child's parent and adds its level.
  void AdoptChild(REAL_OBJECT *object);

  const DynArray<REAL_OBJECT *> &Children() const { return children_; }
  std::size_t ChildCount() const { return children_.Count(); }
  REAL_OBJECT *Child(std::size_t index) const { return children_.Get(index); }

protected:
  GROUP() = default;
  // Copies the textured part and a deep copy of every child that can be
  // copied; the others are reported and left out.
  GROUP(const GROUP &other);

  // Empties the list without deleting or re-parenting anyone: the selection
  // groups only point at their members.
  void ForgetAllChildren() { children_.Clear(); }
  DynArray<REAL_OBJECT *> &MutableChildren() { return children_; }

private:
  friend class REAL_OBJECT;

  // A child being destroyed leaves the list.
  void ForgetChild(REAL_OBJECT *child);
  // The part of Unlink shared with dissolving: the child leaves this group.
  void Release(REAL_OBJECT *child);

  DynArray<REAL_OBJECT *> children_;
};

} // namespace tav
