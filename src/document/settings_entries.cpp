#include "document/settings_entries.h"

#include <cstdint>
#include <limits>

#include "document/property_numbers.h"
#include "document/settings.h"
#include "document/state.h"
#include "platform/dialog.h"

namespace tav {
namespace {

// A spacing that snapping and the grid can step by (a tiny typed value can
// still be 0 as a float).
bool UsableSpacing(float spacing) { return spacing > 0.0f; }

} // namespace

GridSnapEntries ShownGridSnapEntries(const Settings &settings) {
  GridSnapEntries entries;
  entries.gridSpacing = ShownNumber(settings.GridSpacing);
  entries.gridExtent = ShownNumber(settings.GridExtent);
  entries.snapSpacing = ShownNumber(settings.SnapSpacing);
  entries.angleSnap = ShownNumber(settings.AngleSnap);
  return entries;
}

std::optional<EntryRefusal> StoreGridSnapEntries(const GridSnapEntries &entries,
                                                 Settings &settings) {
  auto read = [](const std::string &text) {
    return ReadNumber(text, GridSnapEntries::kMaxRead);
  };
  const float gridSpacing = read(entries.gridSpacing);
  const float gridExtent = read(entries.gridExtent);
  const float snapSpacing = read(entries.snapSpacing);
  const float angleSnap = read(entries.angleSnap);
  if (!UsableSpacing(gridSpacing))
    return EntryRefusal{GridSnapEntries::kGridSpacing, kGridSpacingMessage};
  if (!UsableSpacing(snapSpacing))
    return EntryRefusal{GridSnapEntries::kSnapSpacing, kSnapSpacingMessage};
  settings.GridSpacing = gridSpacing;
  settings.GridExtent = gridExtent;
  settings.SnapSpacing = snapSpacing;
  settings.AngleSnap = angleSnap;
  return std::nullopt;
}

ManipulatorEntries ShownManipulatorEntries(const Settings &settings) {
  ManipulatorEntries entries;
  entries.handleSize = ShownNumber(settings.HandleSize);
  entries.hotspotSize =
      std::to_string(static_cast<std::uint16_t>(settings.HotspotSize));
  return entries;
}

std::optional<EntryRefusal>
StoreManipulatorEntries(const ManipulatorEntries &entries, Settings &settings,
                        State &state) {
  const std::optional<unsigned> hotspot =
      platform::ParseDialogUnsigned(entries.hotspotSize);
  // The settings keep the size in a signed 16-bit field.
  if (!hotspot || *hotspot > static_cast<unsigned>(
                                 std::numeric_limits<std::int16_t>::max()))
    return EntryRefusal{ManipulatorEntries::kHotspotSize, kHotspotSizeMessage};
  settings.HotspotSize = static_cast<std::int16_t>(*hotspot);
  const float handle =
      ReadNumber(entries.handleSize, ManipulatorEntries::kMaxHandleRead);
  if (!(handle > ManipulatorEntries::kMinimumHandleSize))
    return EntryRefusal{ManipulatorEntries::kHandleSize, kHandleSizeMessage};
  settings.HandleSize = handle;
  state.ManipulatorsChanged = true;
  return std::nullopt;
}

} // namespace tav
