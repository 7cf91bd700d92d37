#include "views/parallel_views.h"

namespace tav {

// Rows: view x, view y, depth; columns: world x, y, z.

TopView::TopView()
    : Viewport(ViewKind::Top, "Top view", Vector3(0, 1, 0), kPlaneXZ,
               {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}}) {}

BottomView::BottomView()
    : Viewport(ViewKind::Bottom, "Bottom view", Vector3(0, -1, 0), kPlaneXZ,
               {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}) {}

FrontView::FrontView()
    : Viewport(ViewKind::Front, "Front view", Vector3(0, 0, -1), kPlaneXY,
               {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}) {}

BackView::BackView()
    : Viewport(ViewKind::Back, "Back view", Vector3(0, 0, 1), kPlaneXY,
               {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}) {}

RightView::RightView()
    : Viewport(ViewKind::Right, "Right view", Vector3(1, 0, 0), kPlaneZY,
               {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}) {}

LeftView::LeftView()
    : Viewport(ViewKind::Left, "Left view", Vector3(-1, 0, 0), kPlaneZY,
               {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}) {}

} // namespace tav
