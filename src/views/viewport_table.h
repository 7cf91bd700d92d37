#pragma once

#include <array>
#include <memory>

#include "representation/canvas.h"
#include "views/viewport.h"

namespace tav {

class ViewCamera;

// A new view of the given kind at zoom 1 and pan (0, 0); a camera view looks
// through camera (may be null). Null for the spotlight kind, which no view
// shows.
std::unique_ptr<Viewport> CreateView(ViewKind kind,
                                     ViewCamera *camera = nullptr);

// The four views of the viewing area, by slot: 0 top left, 1 bottom left,
// 2 top right, 3 bottom right. The table owns them; replacing a view deletes
// the old one.
class ViewportTable {
public:
  ViewportTable() = default;
  ViewportTable(const ViewportTable &) = delete;
  ViewportTable &operator=(const ViewportTable &) = delete;

  // Null for an empty slot or a number that names no slot.
  Viewport *Get(int slot) const;
  Viewport *operator[](int slot) const { return Get(slot); }

  // Puts the view into the slot, sets its index and deletes the view that
  // was there. Returns the new view; nothing happens for a null view or a
  // number that names no slot (the result is then null).
  Viewport *Replace(int slot, std::unique_ptr<Viewport> view);

  // The start-up views: top, front, user (angles 0) and right.
  void CreateStartupViews();
  void Clear();

  // A camera is about to go: every camera view that shows it is left
  // without a camera.
  void ForgetCamera(const ViewCamera *camera);

private:
  std::array<std::unique_ptr<Viewport>, kViewportSlots> views_;
};

// The program's table.
ViewportTable &Viewports();

} // namespace tav
