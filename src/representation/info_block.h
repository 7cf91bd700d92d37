#pragma once

namespace tav {

// Base of the evaluation blocks: an info record plus the rule that turns it
// into a display representation.
class InfoBlock {
public:
  virtual ~InfoBlock() = default;

protected:
  InfoBlock() = default;
  InfoBlock(const InfoBlock &) = default;
  InfoBlock &operator=(const InfoBlock &) = default;
};

} // namespace tav
