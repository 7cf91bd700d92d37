#include "export/pov_status.h"

#include <charconv>
#include <string>

namespace tav {
namespace {

constexpr std::size_t kRecentLines = 12;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A line that starts an error report. "Possible Parse Error" is only a
// warning and the render goes on.
bool StartsError(std::string_view line) {
  if (Contains(line, "Possible Parse Error"))
    return false;
  return Contains(line, "Parse Error") || Contains(line, "Fatal error") ||
         Contains(line, "Render failed") || Contains(line, "Problem with") ||
         Contains(line, "Failed to parse") || Contains(line, "Error:");
}

// "Rendered 1024 of 9216 pixels (11%)".
bool ReadPixelCount(std::string_view line, std::uint64_t &done,
                    std::uint64_t &total) {
  constexpr std::string_view kStart = "Rendered ";
  const std::size_t start = line.find(kStart);
  if (start == std::string_view::npos)
    return false;
  const char *p = line.data() + start + kStart.size();
  const char *end = line.data() + line.size();
  std::uint64_t first = 0;
  auto [afterFirst, error] = std::from_chars(p, end, first);
  if (error != std::errc{})
    return false;
  const std::string_view rest(afterFirst,
                              static_cast<std::size_t>(end - afterFirst));
  constexpr std::string_view kOf = " of ";
  if (!rest.starts_with(kOf))
    return false;
  std::uint64_t second = 0;
  auto [afterSecond, error2] =
      std::from_chars(afterFirst + kOf.size(), end, second);
  if (error2 != std::errc{} ||
      !std::string_view(afterSecond,
                        static_cast<std::size_t>(end - afterSecond))
           .starts_with(" pixels"))
    return false;
  done = first;
  total = second;
  return true;
}

} // namespace

void PovStatus::Feed(std::string_view output) {
  for (const char c : output) {
    if (c == '\n' || c == '\r') {
      ReadLine(pending_);
      pending_.clear();
    } else {
      pending_ += c;
    }
  }
}

void PovStatus::Finish() {
  if (!pending_.empty()) {
    ReadLine(pending_);
    pending_.clear();
  }
}

int PovStatus::Percent() const {
  if (pixelsTotal_ == 0)
    return 0;
  const std::uint64_t done =
      pixelsDone_ < pixelsTotal_ ? pixelsDone_ : pixelsTotal_;
  return static_cast<int>(done * 100 / pixelsTotal_);
}

std::string ProgressText(const PovStatus &status) {
  switch (status.CurrentStage()) {
  case PovStatus::Stage::Starting:
    return "Starting POV-Ray...";
  case PovStatus::Stage::Parsing:
    return "Parsing the scene...";
  case PovStatus::Stage::Rendering:
    if (!status.HasPixelCount())
      return "Rendering...";
    return "Rendering: " + std::to_string(status.PixelsDone()) + " of " +
           std::to_string(status.PixelsTotal()) + " pixels";
  case PovStatus::Stage::Finished:
    break;
  }
  return {};
}

std::vector<std::string> PovStatus::LastLines(std::size_t count) const {
  const std::size_t first =
      recentLines_.size() > count ? recentLines_.size() - count : 0;
  return {recentLines_.begin() + static_cast<std::ptrdiff_t>(first),
          recentLines_.end()};
}

void PovStatus::ReadLine(std::string_view line) {
  if (line.empty())
    return;
  recentLines_.emplace_back(line);
  if (recentLines_.size() > kRecentLines)
    recentLines_.erase(recentLines_.begin());

  if (Contains(line, "[Parsing...]")) {
    stage_ = Stage::Parsing;
  } else if (Contains(line, "[Rendering...]")) {
    stage_ = Stage::Rendering;
  } else if (Contains(line, "POV-Ray finished")) {
    stage_ = Stage::Finished;
  } else if (std::uint64_t done = 0, total = 0;
             ReadPixelCount(line, done, total)) {
    stage_ = Stage::Rendering;
    pixelsDone_ = done;
    pixelsTotal_ = total;
  }

  // The first report with its continuation lines (they start with a
  // blank) and what follows it, up to the verdict.
  if (errorEnded_)
    return;
  if (!inError_) {
    if (!StartsError(line))
      return;
    inError_ = true;
  }
  if (errorLines_.size() < kMaxErrorLines)
    errorLines_.emplace_back(line);
  if (Contains(line, "Render failed") ||
      Contains(line, "Failed to parse command-line option"))
    errorEnded_ = true;
}

} // namespace tav
