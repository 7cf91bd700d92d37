#pragma once

#include <cstdint>

#include "scene/group.h"

namespace tav {

// A group that lists objects without owning them: the members stay in their
// own groups and keep their parents, so that manipulators and transform
// commands treat the selected objects as one. The selection's control masks
// drive the controls of every member.
class SELECTION : public GROUP {
public:
  // SelectionMode 1 restricts the offered controls.
  static constexpr std::uint32_t kRestrictedControls = 0x00020000;
  static constexpr std::uint32_t kFirstMemberControls = 0x3;

  // Forgets the members without touching them: they belong to their groups
  // (and may already be gone).
  ~SELECTION() override;

  // Not empty, and every member has a free Lcs.
  bool HasFreeLcs() const override;

  // The members in the pen of the mode, each with its own marks; the
  // selection adds no marks of its own, so that none is drawn twice.
  void DrawInMode(CANVAS &canvas, platform::DeviceContext *dc, DrawMode mode,
                  int penWidth, const DetailLevel &level,
                  bool selected) override;

  // Passed to every member, with the selection's masks.
  void DrawControlNet(CANVAS &canvas, platform::DeviceContext *dc,
                      DrawMode mode, int penWidth,
                      std::uint32_t shownControls) override;
  void UpdateControls() override;
  void DestroyControls() override;
  void RefreshControls(std::uint32_t mask) override;
  void ShowControls(std::uint32_t current, std::uint32_t requested) override;
  // Also clears the selection's shown controls.
  void HideControls() override;
  void SetHidden(bool hidden) override;

  // Adds a member (no re-parenting). The first member shows the position and
  // scale controls. Selecting a member twice changes nothing. The selection
  // never holds an object together with one of its ancestors: an object
  // inside a member's subtree is refused, and members inside the new
  // object's subtree are deselected.
  void Select(REAL_OBJECT *object);
  // Removes a member; the last member takes its slot. Members that leave
  // hide their controls (and lose their hot spots).
  void Deselect(REAL_OBJECT *object);
  void ClearSelection();
  // The offered controls: the union of the members' (0x00020000 in mode 1);
  // the shown controls are cut down to them.
  void RecomputeControls();

  std::int16_t GetSelectionMode() const { return SelectionMode; }
  void SetSelectionMode(std::int16_t mode) { SelectionMode = mode; }

protected:
  SELECTION() = default;

private:
  std::int16_t SelectionMode = 0;
};

} // namespace tav
