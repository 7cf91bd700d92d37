#include "views/viewport_table.h"

#include "views/camera_view.h"
#include "views/parallel_views.h"
#include "views/user_view.h"

namespace tav {

std::unique_ptr<Viewport> CreateView(ViewKind kind, ViewCamera *camera) {
  switch (kind) {
  case ViewKind::Top:
    return std::make_unique<TopView>();
  case ViewKind::Right:
    return std::make_unique<RightView>();
  case ViewKind::Front:
    return std::make_unique<FrontView>();
  case ViewKind::Bottom:
    return std::make_unique<BottomView>();
  case ViewKind::Left:
    return std::make_unique<LeftView>();
  case ViewKind::Back:
    return std::make_unique<BackView>();
  case ViewKind::User:
    return std::make_unique<UserView>();
  case ViewKind::Camera:
    return std::make_unique<CameraView>(camera);
  case ViewKind::Spotlight:
    break;
  }
  return nullptr;
}

Viewport *ViewportTable::Get(int slot) const {
  return IsViewportSlot(slot) ? views_[static_cast<std::size_t>(slot)].get()
                              : nullptr;
}

Viewport *ViewportTable::Replace(int slot, std::unique_ptr<Viewport> view) {
  if (!view || !IsViewportSlot(slot))
    return nullptr;
  view->index = static_cast<std::int16_t>(slot);
  views_[static_cast<std::size_t>(slot)] = std::move(view);
  return views_[static_cast<std::size_t>(slot)].get();
}

void ViewportTable::CreateStartupViews() {
  constexpr ViewKind kStartup[kViewportSlots] = {
      ViewKind::Top, ViewKind::Front, ViewKind::User, ViewKind::Right};
  for (int slot = 0; slot < kViewportSlots; ++slot)
    Replace(slot, CreateView(kStartup[slot]));
}

void ViewportTable::Clear() {
  for (auto &view : views_)
    view.reset();
}

void ViewportTable::ForgetCamera(const ViewCamera *camera) {
  if (!camera)
    return;
  for (auto &view : views_) {
    if (view && view->GetCamera() == camera)
      view->SetCamera(nullptr);
  }
}

ViewportTable &Viewports() {
  static ViewportTable table;
  return table;
}

} // namespace tav
