#pragma once

#include <functional>
#include <string>

#include "document/renderer_index.h"
#include "export/render_command.h"
#include "platform/window.h"

namespace tav {

// How the Render button starts the renderer once the scene is exported and
// the batch file written. POV-Ray's run is handed to the follower that the
// windows install (the render window, which shows its progress and its
// picture); without a follower, and for every other renderer, the program
// is started on its own and nobody waits for it.
struct RenderJob {
  // The renderer's command, as the batch file holds it.
  RenderCommand command;
  // The exported scene's file name, for the window's title.
  std::string sceneTitle;
};

using RenderFollower =
    std::function<void(platform::WindowHandle owner, const RenderJob &job)>;

// Installs the follower and returns the previous one.
RenderFollower SetRenderFollower(RenderFollower follower);

// Starts the job: a POV-Ray job goes to the follower when there is one. A
// program that cannot be started is reported in a message box.
void StartRender(platform::WindowHandle owner, RendererIndex renderer,
                 const RenderJob &job);

// The follower for its lifetime; the previous one comes back afterwards.
class ScopedRenderFollower {
public:
  explicit ScopedRenderFollower(RenderFollower follower);
  ~ScopedRenderFollower();
  ScopedRenderFollower(const ScopedRenderFollower &) = delete;
  ScopedRenderFollower &operator=(const ScopedRenderFollower &) = delete;

private:
  RenderFollower previous_;
};

// The arguments a followed POV-Ray run gets beyond the batch file's: no
// display window of its own, since the render window shows the picture, and
// verbose output, which holds the pixel counts it shows.
std::vector<std::string> FollowedPovArguments(const RenderCommand &command);

} // namespace tav
