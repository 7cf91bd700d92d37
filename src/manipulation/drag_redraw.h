#pragma once

#include "manipulation/manipulator_inputs.h"
#include "representation/detail_level.h"

namespace tav {

class BASE3D;
class Viewport;

// The detail a drag draws with in the dragged view (the drag detail) and in
// the other views with "Multiple Viewport" (by OtherViewportsDetail: the drag
// detail, the view-change detail or boxes); the full record when final.
DetailLevel DraggedViewDetail(const ManipulatorInputs &inputs, bool final);
DetailLevel OtherViewDragDetail(const ManipulatorInputs &inputs, bool final);

// The picture of a dragged object in the pen of mode: in view, and with
// "Multiple Viewport" in the other views of the viewport table too, each
// with its detail; with reproject the object is projected first at that
// detail. Every view draws through a temporary device context of its
// window, without the grid.
void DragRedraw(Viewport &view, BASE3D &object, DrawMode mode, bool reproject,
                bool final);

// The object drawn in the pen of mode at full detail in every view of the
// table but skip (projected first with reproject).
void DrawInOtherViews(const Viewport *skip, BASE3D &object, DrawMode mode,
                      bool reproject);

} // namespace tav
