#pragma once

#include "document/renderer_info.h"

namespace tav {

// Vivid: only surfaces ("#define" ... "surf") are offered.
class VividInfo : public RendererInfo {
public:
  explicit VividInfo(
      const RendererDirectoryDefaults &defaults = DefaultRendererDirectories());

  void InitLibrary(TextBlockLibrary &library, TextBlockCategory category,
                   std::string_view name) const override;
  std::string_view RendererName() const override;
};

} // namespace tav
