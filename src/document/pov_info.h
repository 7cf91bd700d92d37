#pragma once

#include "document/renderer_info.h"

namespace tav {

// POV-Ray: declarations are "#declare" directives, a block runs to the next
// directive line.
class POVInfo : public RendererInfo {
public:
  explicit POVInfo(
      const RendererDirectoryDefaults &defaults = DefaultRendererDirectories());

  void InitLibrary(TextBlockLibrary &library, TextBlockCategory category,
                   std::string_view name) const override;
  std::string_view RendererName() const override;
};

} // namespace tav
