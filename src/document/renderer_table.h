#pragma once

#include <array>
#include <memory>

#include "document/renderer_defaults.h"
#include "document/renderer_index.h"
#include "document/renderer_info.h"

namespace tav {

// The descriptions of the renderers of the renderer table, in index order,
// alive from start-up to exit.
class RendererTable {
public:
  RendererTable();
  explicit RendererTable(const RendererDirectoryDefaults &defaults);

  // 0 POV-Ray, 2 Vivid, 3 Rayce; every other value Polyray.
  RendererInfo &RendererInfoFor(RendererIndex index);
  const RendererInfo &RendererInfoFor(RendererIndex index) const;

  void LoadAllRendererSettings();
  // False when any write failed; every renderer is still written.
  bool SaveAllRendererSettings() const;

private:
  std::array<std::unique_ptr<RendererInfo>, kRendererCount> infos_;
};

} // namespace tav
