#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/program_start.h"
#include "render/render_start.h"

namespace tav {
namespace {

RenderJob Job() {
  RenderJob job;
  job.command.program = "/usr/bin/povray";
  job.command.arguments = {"-i/s/A.pov", "-o/i/A.tga", "POV_TAV.DEF"};
  job.command.workingDirectory = "/s/";
  job.sceneTitle = "A.pov";
  return job;
}

// POV-Ray runs go to the follower; every other renderer, and POV-Ray
// without a follower, is started on its own.
TEST(RenderStartTest, OnlyPovRayIsFollowed) {
  platform::ScopedProgramStartRecorder starts;
  std::vector<std::string> followed;
  {
    ScopedRenderFollower follower(
        [&](platform::WindowHandle, const RenderJob &job) {
          followed.push_back(job.sceneTitle);
        });
    StartRender(nullptr, RendererIndex::POV, Job());
    for (RendererIndex other :
         {RendererIndex::Polyray, RendererIndex::Vivid, RendererIndex::Rayce})
      StartRender(nullptr, other, Job());
  }
  StartRender(nullptr, RendererIndex::POV, Job());
  EXPECT_EQ(followed, std::vector<std::string>{"A.pov"});
  ASSERT_EQ(starts.Records().size(), 4u);
  for (const auto &start : starts.Records()) {
    EXPECT_EQ(start.path, "/usr/bin/povray");
    EXPECT_EQ(start.arguments, Job().command.arguments);
    EXPECT_EQ(start.workingDirectory, "/s/");
  }
  // A followed run opens no display window of its own and says how far it
  // is.
  EXPECT_EQ(FollowedPovArguments(Job().command),
            (std::vector<std::string>{"-i/s/A.pov", "-o/i/A.tga", "POV_TAV.DEF",
                                      "-D", "+V"}));
}

// The render dialog is gone by then: a renderer that does not start is
// said, not passed over in silence.
TEST(RenderStartTest, ARendererThatDoesNotStartIsReported) {
  platform::ScopedProgramStartRecorder starts;
  platform::ScopedMessageBoxRecorder boxes;
  StartRender(nullptr, RendererIndex::Rayce, Job());
  EXPECT_TRUE(boxes.Records().empty());
  starts.FailWith("/usr/bin/rayce: No such file or directory");
  StartRender(nullptr, RendererIndex::Rayce, Job());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Could not start the renderer:\n\r"
            "/usr/bin/rayce: No such file or directory");
  EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
  EXPECT_EQ(boxes.Records()[0].style,
            platform::MbOk | platform::MbIconExclamation);
}

} // namespace
} // namespace tav
