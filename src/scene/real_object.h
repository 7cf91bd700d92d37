#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "geometry/dyn_array.h"
#include "scene/base3d.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;
class PickCollector;
class SOLID_GROUP;
class SURFACE_W_PAR_SURF;
class TRIMMED_SURFACE;
class Texture;

// Identity and bookkeeping of every thing that can stand in a scene: name,
// comments, hidden flag, own detail level, parent group and depth in the tree.
class REAL_OBJECT : public BASE3D {
public:
  // Longest name kept (the scene file reserves one more byte).
  static constexpr std::size_t kMaxNameLength = 39;

  // An object still linked into a group leaves that group's children.
  ~REAL_OBJECT() override;

  REAL_OBJECT *AsRealObject() override { return this; }
  // The BASE3D part, then name, comments, hidden flag, own detail level and
  // level.
  void Write(SceneWriter &out) const override;

  // The REAL_OBJECT transforms: the BASE3D ones, then the shown controls
  // follow when the object shows its controls.
  void Translate(const Vector3 &offset) override;
  void Scale(const Vector3 &factors) override;
  void Shear(std::int16_t plane, float a, float b) override;
  void Rotate(const Vector3 &angles) override;
  void Transform(const Matrix4 &m) override;

  // Visible objects only, with the object's own detail level combined in.
  void Draw(CANVAS &canvas, const DetailLevel &level) override;
  void DrawInMode(CANVAS &canvas, platform::DeviceContext *dc, DrawMode mode,
                  int penWidth, const DetailLevel &level,
                  bool selected) override;
  // Also tells the parent that its boxes are out of date.
  void Changed() override;
  // Climbs through the parents to the world.
  void InvalidateExtents() override;

  // Type queries of the abstract levels: the object itself, or null. A
  // concrete class is asked by its type number (ObjectAs, object_cast.h).
  virtual HAS_TEXTURE *AsHasTexture() { return nullptr; }
  virtual SOLID_GROUP *AsSolidGroup() { return nullptr; }
  virtual SURFACE_W_PAR_SURF *AsParametricSurface() { return nullptr; }
  virtual TRIMMED_SURFACE *AsTrimmedSurface() { return nullptr; }
  virtual GROUP *AsGroup() { return nullptr; }

  // Showing a hidden object again makes every viewport project it anew.
  virtual void SetHidden(bool hidden);
  virtual void SetControlsShown(bool shown);
  // Tests the object's representations against the picking canvas and
  // reports a hit to the collector; returns the number collected.
  virtual std::size_t HitTest(CANVAS &canvas, PickCollector &found,
                              const DetailLevel &level);
  // Appends the object (groups: then their subtrees).
  virtual void CollectObjects(DynArray<REAL_OBJECT *> &objects);
  virtual void AddLevel(std::uint16_t n);
  virtual void SubtractLevel(std::uint16_t n);

  std::string_view GetName() const { return Name; }
  // Longer names are cut to kMaxNameLength characters.
  void SetName(std::string_view name);
  std::string_view GetComments() const { return Comments; }
  void SetComments(std::string_view text) { Comments.assign(text); }
  bool IsHidden() const { return Hidden; }
  bool AreControlsShown() const { return ControlsShown; }
  const DetailLevel &GetStaticDetail() const { return StaticDetail; }
  void SetStaticDetail(const DetailLevel &level) { StaticDetail = level; }
  GROUP *GetParent() const { return Parent; }
  // Sets the parent pointer alone; Link and Unlink keep the tree consistent.
  void SetParent(GROUP *parent) { Parent = parent; }
  std::uint16_t GetLevel() const { return Level; }

  // Not hidden, and the show flag of its kind is on.
  bool IsVisible();
  // The object and every ancestor up to the world are visible.
  bool IsShownWithAncestors();
  // The nearest ancestor, starting with the parent, that is in the list.
  GROUP *FindAncestorIn(const DynArray<REAL_OBJECT *> &list) const;

protected:
  REAL_OBJECT();
  // A copy starts unlinked (no parent, level 1) with its controls not shown.
  REAL_OBJECT(const REAL_OBJECT &other);

  // The BASE3D part and this level's fields from the scene file. The level
  // is taken from the file; the controls stay the new object's own.
  void ReadRealObject(SceneReader &in);

  std::string Name = "NoName";
  std::string Comments;
  bool Hidden = false;
  bool ControlsShown = false;
  DetailLevel StaticDetail{DetailLevel::kFull, 3};
  GROUP *Parent = nullptr;
  std::uint16_t Level = 1;

private:
  // The shown controls follow a transform of the object.
  void FollowControls();
};

} // namespace tav
