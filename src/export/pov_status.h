#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// What POV-Ray's console output tells about a render in progress, read as
// it arrives in pieces: the stage, the pixels rendered so far and the
// lines that report why a render failed.
class PovStatus {
public:
  enum class Stage { Starting, Parsing, Rendering, Finished };

  // The next piece of output; lines end with a line feed or a carriage
  // return (POV-Ray rewrites its pixel count on one line).
  void Feed(std::string_view output);
  // The output has ended: a last line without its end is read too.
  void Finish();

  Stage CurrentStage() const { return stage_; }
  std::uint64_t PixelsDone() const { return pixelsDone_; }
  std::uint64_t PixelsTotal() const { return pixelsTotal_; }
  // Whether POV-Ray has said how many pixels it renders: its first count
  // comes once a block of pixels is done, a while after rendering began in
  // a large scene.
  bool HasPixelCount() const { return pixelsTotal_ > 0; }
  // 0 to 100 from the pixel counts; 0 before rendering began.
  int Percent() const;

  // The first error POV-Ray reported with the lines that continue it and
  // those that follow up to "Render failed" (file and line, what failed),
  // at most kMaxErrorLines; empty when it reported none.
  const std::vector<std::string> &ErrorLines() const { return errorLines_; }
  // The last lines of the output, for a failure that left no error line.
  std::vector<std::string> LastLines(std::size_t count) const;

  static constexpr std::size_t kMaxErrorLines = 8;

private:
  void ReadLine(std::string_view line);

  Stage stage_ = Stage::Starting;
  std::uint64_t pixelsDone_ = 0;
  std::uint64_t pixelsTotal_ = 0;
  std::string pending_;
  bool inError_ = false;
  bool errorEnded_ = false;
  std::vector<std::string> errorLines_;
  std::vector<std::string> recentLines_;
};

// The status line of a render in progress: "Starting POV-Ray...",
// "Parsing the scene...", "Rendering: 1024 of 9216 pixels", or
// "Rendering..." until POV-Ray gives a count; empty once it has finished.
std::string ProgressText(const PovStatus &status);

} // namespace tav
