#include "manipulation/drag_redraw.h"

#include "scene/base3d.h"
#include "views/draw_scene.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

DetailLevel DraggedViewDetail(const ManipulatorInputs &inputs, bool final) {
  return final ? kStaticDetail : inputs.dragDetail;
}

DetailLevel OtherViewDragDetail(const ManipulatorInputs &inputs, bool final) {
  if (final)
    return kStaticDetail;
  switch (inputs.otherViewportsDetail) {
  case 0:
    return inputs.dragDetail;
  case 1:
    return inputs.viewChangeDetail;
  default:
    return {DetailLevel::kBox, 1};
  }
}

namespace {

void DrawWithDetail(Viewport &view, BASE3D &object, DrawMode mode,
                    bool reproject, const DetailLevel &detail) {
  if (reproject)
    object.Draw(view, detail);
  DrawInView(view, object, mode, 1, detail, false);
}

} // namespace

void DragRedraw(Viewport &view, BASE3D &object, DrawMode mode, bool reproject,
                bool final) {
  const ManipulatorInputs inputs = CurrentManipulatorInputs();
  DrawWithDetail(view, object, mode, reproject,
                 DraggedViewDetail(inputs, final));
  if (!inputs.multipleViewportDrag)
    return;
  const DetailLevel others = OtherViewDragDetail(inputs, final);
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    Viewport *other = Viewports().Get(slot);
    if (other && other != &view)
      DrawWithDetail(*other, object, mode, reproject, others);
  }
}

void DrawInOtherViews(const Viewport *skip, BASE3D &object, DrawMode mode,
                      bool reproject) {
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    Viewport *view = Viewports().Get(slot);
    if (view && view != skip)
      DrawWithDetail(*view, object, mode, reproject, kStaticDetail);
  }
}

} // namespace tav
