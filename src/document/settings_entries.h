#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tav {

class Settings;
class State;

// The checks and stores of the settings dialogs that take typed values,
// apart from any window: each takes the fields' texts as typed.

// A refused entry: the message (caption "Error", exclamation icon) and the
// field that gets the focus; the dialog stays open.
struct EntryRefusal {
  int field = 0;
  std::string_view message;
  friend bool operator==(const EntryRefusal &, const EntryRefusal &) = default;
};

// "Grid and Snap size": the fields by their ids.
struct GridSnapEntries {
  static constexpr int kSnapSpacing = 100;
  static constexpr int kGridSpacing = 101;
  static constexpr int kAngleSnap = 102;
  static constexpr int kGridExtent = 105;
  // At most this many characters of each field are read.
  static constexpr std::size_t kMaxRead = 14;

  std::string gridSpacing;
  std::string gridExtent;
  std::string snapSpacing;
  std::string angleSnap;
};

inline constexpr std::string_view kGridSpacingMessage =
    "Invalid entry in 'grid spacing' field";
inline constexpr std::string_view kSnapSpacingMessage =
    "Invalid entry in 'snap spacing' field";

// The four values shown as the dialog opens.
GridSnapEntries ShownGridSnapEntries(const Settings &settings);
// Reads the four fields as the dialogs read numbers (ReadNumber: a text
// that is no number reads as 0). Snapping divides by the snap spacing and the
// grid is laid out in steps of its spacing, so either must be a finite number
// above 0: the grid spacing is checked first, then the snap spacing, and a
// refusal stores nothing. Otherwise all four are stored.
std::optional<EntryRefusal> StoreGridSnapEntries(const GridSnapEntries &entries,
                                                 Settings &settings);

// "Manipulator Settings": the fields by their ids.
struct ManipulatorEntries {
  static constexpr int kHandleSize = 101;
  static constexpr int kHotspotSize = 102;
  static constexpr std::size_t kMaxHandleRead = 8;
  // Handle sizes must be greater than this (as the float field holds them,
  // so that 0.1 itself is refused).
  static constexpr float kMinimumHandleSize = 0.1f;

  std::string handleSize;
  std::string hotspotSize;
};

inline constexpr std::string_view kHotspotSizeMessage =
    "Invalid entry in 'hotspot size' field";
inline constexpr std::string_view kHandleSizeMessage =
    "Invalid entry in 'handle size' field";

ManipulatorEntries ShownManipulatorEntries(const Settings &settings);
// First the hot-spot size, an unsigned number of pixels that the settings'
// 16-bit field holds; then the handle size (its first 8 characters), which
// must be greater than 0.1 and, once it is stored, sets the state's
// ManipulatorsChanged. A refused handle size keeps the hot-spot size that
// was stored before it.
std::optional<EntryRefusal>
StoreManipulatorEntries(const ManipulatorEntries &entries, Settings &settings,
                        State &state);

} // namespace tav
