#pragma once

namespace tav {

class ParametricSurfaceBlock;

// Base of the evaluation blocks: an info record plus the rule that turns it
// into a display representation.
class InfoBlock {
public:
  virtual ~InfoBlock() = default;

  // Type queries: the block itself when it is of that kind, else null.
  virtual const ParametricSurfaceBlock *AsParametricSurfaceBlock() const {
    return nullptr;
  }

protected:
  InfoBlock() = default;
  InfoBlock(const InfoBlock &) = default;
  InfoBlock &operator=(const InfoBlock &) = default;
};

} // namespace tav
