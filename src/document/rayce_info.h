#pragma once

#include "document/renderer_info.h"

namespace tav {

// Rayce: "#declare" directives like POV-Ray, with its own kinds.
class RayceInfo : public RendererInfo {
public:
  explicit RayceInfo(
      const RendererDirectoryDefaults &defaults = DefaultRendererDirectories());

  void InitLibrary(TextBlockLibrary &library, TextBlockCategory category,
                   std::string_view name) const override;
  std::string_view RendererName() const override;
};

} // namespace tav
