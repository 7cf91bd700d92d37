#include "app/render_start.h"

#include <utility>

namespace tav {
namespace {

RenderFollower &CurrentFollower() {
  static RenderFollower follower;
  return follower;
}

} // namespace

RenderFollower SetRenderFollower(RenderFollower follower) {
  std::swap(CurrentFollower(), follower);
  return follower;
}

void StartRender(platform::WindowHandle owner, RendererIndex renderer,
                 const RenderJob &job) {
  if (renderer == RendererIndex::POV && CurrentFollower()) {
    CurrentFollower()(owner, job);
    return;
  }
  // The result is not examined: a renderer that cannot be started is not
  // reported, as the batch file stays to be run by hand.
  StartRenderer(job.command);
}

ScopedRenderFollower::ScopedRenderFollower(RenderFollower follower)
    : previous_(SetRenderFollower(std::move(follower))) {}

ScopedRenderFollower::~ScopedRenderFollower() {
  SetRenderFollower(std::move(previous_));
}

std::vector<std::string> FollowedPovArguments(const RenderCommand &command) {
  std::vector<std::string> arguments = command.arguments;
  arguments.emplace_back("-D");
  return arguments;
}

} // namespace tav
