#pragma once

#include <cstdint>

#include "app/detail_level_controls.h"
#include "platform/dialog.h"

namespace tav {

class Settings;

// "Object Dragging Detail Level" (template "ObjectDraggingDetail"): the
// detail-level controls for the dragged object, check box 110 "Multiple
// Viewport", and radio buttons 111 .. 113 for how the other viewports draw
// the dragged object (with the drag detail, the viewport-change detail or
// as a box); choosing one of these also checks "Multiple Viewport". OK
// stores the three settings. Help opens "Object dragging detail".
const platform::DialogTemplate &ObjectDraggingDetailTemplate();

class ObjectDraggingDetailDialog : public platform::DialogProcedure {
public:
  static constexpr int kMultipleViewport = 110;
  static constexpr int kOtherDragDetail = 111;
  static constexpr int kOtherViewChangeDetail = 112;
  static constexpr int kOtherBox = 113;

  explicit ObjectDraggingDetailDialog(Settings &settings);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  void OnScroll(platform::Dialog &dialog, int id, platform::ScrollCode code,
                int position) override;

private:
  Settings &settings_;
  DetailLevelControls detail_;
  std::int16_t otherViewports_;
};

// "Viewport Change Detail Level" (template "ViewportDraggingDetail"): the
// detail-level controls for views that are panned, zoomed or rotated, and
// check box 1006 "Show grid during change". OK stores both. Help opens
// "Viewport change detail".
const platform::DialogTemplate &ViewportChangeDetailTemplate();

class ViewportChangeDetailDialog : public platform::DialogProcedure {
public:
  static constexpr int kShowGrid = 1006;

  explicit ViewportChangeDetailDialog(Settings &settings);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  void OnScroll(platform::Dialog &dialog, int id, platform::ScrollCode code,
                int position) override;

private:
  Settings &settings_;
  DetailLevelControls detail_;
};

// Each runs its dialog owned by the window; true when OK stored.
bool RunObjectDraggingDetailDialog(platform::WindowHandle owner,
                                   Settings &settings);
bool RunViewportChangeDetailDialog(platform::WindowHandle owner,
                                   Settings &settings);

} // namespace tav
