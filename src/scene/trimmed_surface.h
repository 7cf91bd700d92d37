#pragma once

#include "scene/group.h"

namespace tav {

class SOLID;

// A parametric surface (child 0) trimmed by a solid (child 1).
class TRIMMED_SURFACE : public GROUP {
public:
  TRIMMED_SURFACE *AsTrimmedSurface() override { return this; }

  // The surface alone takes part in the evaluated display.
  void ChildrenChanged(std::uint8_t flag) override;
  void SetEvalFlag(std::uint8_t flag) override;

protected:
  TRIMMED_SURFACE() = default;
  TRIMMED_SURFACE(const TRIMMED_SURFACE &other)
      : HAS_TEXTURE(other), GROUP(other) {}

  // The trimming solid, or null while child 1 is missing or no solid.
  SOLID *TrimSolid() const;
};

} // namespace tav
