#pragma once

#include "export/polyray_info.h"
#include "export/pov_info.h"
#include "export/rayce_info.h"
#include "export/vivid_info.h"

namespace tav {

// The four renderer descriptions, in index order, alive from start-up to
// exit.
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
  POVInfo pov_;
  PolyrayInfo polyray_;
  VividInfo vivid_;
  RayceInfo rayce_;
};

} // namespace tav
