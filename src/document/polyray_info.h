#pragma once

#include "document/renderer_info.h"

namespace tav {

// Polyray: declarations begin with "define" and no '#', so a block runs to
// the 0x7F mark the normaliser writes after each top-level block.
class PolyrayInfo : public RendererInfo {
public:
  explicit PolyrayInfo(
      const RendererDirectoryDefaults &defaults = DefaultRendererDirectories());

  void InitLibrary(TextBlockLibrary &library, TextBlockCategory category,
                   std::string_view name) const override;
  std::string_view RendererName() const override;
};

} // namespace tav
