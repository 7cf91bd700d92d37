/*
 * Owns the one installed set of scene views, which is never null: a null argument is replaced by a
 * base SceneViews whose methods do nothing.
 */
#include "views/scene_views.h"

#include <utility>

namespace tav {
namespace {

std::unique_ptr<SceneViews> &Installed() {
  static std::unique_ptr<SceneViews> views = std::make_unique<SceneViews>();
  return views;
}

} // namespace

SceneViews &TheSceneViews() { return *Installed(); }

std::unique_ptr<SceneViews> SetSceneViews(std::unique_ptr<SceneViews> views) {
  if (!views)
    views = std::make_unique<SceneViews>();
  std::swap(Installed(), views);
  return views;
}

} // namespace tav
