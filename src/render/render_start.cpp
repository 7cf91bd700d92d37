#include "render/render_start.h"

#include <utility>

#include "platform/message_box.h"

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
  // The Render dialog has closed as for a started render: a renderer that
  // did not start is said, lest nothing at all seem to happen.
  const platform::StartResult started = StartRenderer(job.command);
  if (!started)
    platform::MessageBox(
        owner, "Could not start the renderer:\n\r" + started.error,
        "TAV: The Demo", platform::MbOk | platform::MbIconExclamation);
}

ScopedRenderFollower::ScopedRenderFollower(RenderFollower follower)
    : previous_(SetRenderFollower(std::move(follower))) {}

ScopedRenderFollower::~ScopedRenderFollower() {
  SetRenderFollower(std::move(previous_));
}

std::vector<std::string> FollowedPovArguments(const RenderCommand &command) {
  std::vector<std::string> arguments = command.arguments;
  arguments.emplace_back("-D");
  // The pixel counts the window shows come only with verbose output, which
  // the user's povray.ini may have turned off.
  arguments.emplace_back("+V");
  return arguments;
}

} // namespace tav
