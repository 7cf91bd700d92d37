#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace tav::platform {

// Message parameters: a small number and a number wide enough for a pointer.
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

template <class T> LParam ToLParam(T *pointer) {
  return reinterpret_cast<LParam>(pointer);
}
template <class T> T *FromLParam(LParam value) {
  return reinterpret_cast<T *>(value);
}

// Anything that receives messages: windows, dialogs, and in tests plain
// objects. A target that is destroyed drops the messages still queued for it.
class MessageTarget {
public:
  MessageTarget() = default;
  MessageTarget(const MessageTarget &) = delete;
  MessageTarget &operator=(const MessageTarget &) = delete;
  virtual ~MessageTarget();

  // Returns what the message's sender gets back; 0 when not handled.
  virtual LResult HandleMessage(unsigned message, WParam wParam,
                                LParam lParam) {
    (void)message;
    (void)wParam;
    (void)lParam;
    return 0;
  }
};

// The number of a message registered by name; the same name (compared
// without regard to case) always gives the same number, from 0xC000 up.
// An empty name gives 0, which no window handles.
unsigned RegisterMessage(std::string_view name);

// Delivers at once and returns the handler's result (0 for a null target).
LResult SendMessage(MessageTarget *target, unsigned message, WParam wParam = 0,
                    LParam lParam = 0);

// Queues the message; it is delivered after the current message has been
// handled, in the order of posting. False for a null target.
bool PostMessage(MessageTarget *target, unsigned message, WParam wParam = 0,
                 LParam lParam = 0);

// Posts a message that keeps the holder alive until it has been delivered
// or dropped.
bool PostMessageHolding(MessageTarget *target, unsigned message, WParam wParam,
                        LParam lParam, std::shared_ptr<const void> holder);

// Posts a copy of the value: the handler receives a pointer to the copy as
// lParam, valid while it runs. For values that do not outlive the sender,
// such as a point computed inside a mouse handler.
template <class T>
bool PostMessageCopy(MessageTarget *target, unsigned message, WParam wParam,
                     const T &value) {
  auto copy = std::make_shared<const T>(value);
  LParam lParam = ToLParam(copy.get());
  return PostMessageHolding(target, message, wParam, lParam, std::move(copy));
}
// Delivers the messages that were queued when it was called (messages posted
// by their handlers wait for the next call). Returns how many it delivered.
// The Qt layer calls it from its event loop; core tests call it directly.
std::size_t DeliverPostedMessages();

// Messages waiting for delivery.
std::size_t PostedMessageCount();

// Called whenever a message is queued while none was waiting, so that an event
// loop can schedule DeliverPostedMessages. Returns the previous waker.
std::function<void()> SetPostedMessageWaker(std::function<void()> waker);

// The fifteen messages through which the program's windows talk, by name.
// Senders, receivers and parameters:
//   MbarSetString        to the message bar; wParam the string-table number
//                        of the prompt.
//   MbarSetCoord         to the message bar; lParam points to a Vector3.
//   MbarShowObjectName   to the message bar; lParam points to a scene object.
//                        With wParam kMbarNameOfSelection it is the
//                        selection's one member (null for none or several),
//                        sent after every change: it then only replaces
//                        an object's name the bar shows (null by nothing).
//   MbarUpdateWorkingPlane, MbarUpdateMode, MbarUpdateFlags
//                        to the message bar; no parameters.
//   ObjectFound          from the viewports when an object was picked.
//   VectorFound          from the viewports to the point-pick requester;
//                        wParam the pending command, lParam points to the
//                        picked Vector3, valid during the call only.
//   SelectionChanged     to the main window, the toolbox and its pages.
//   CamerasChanged, SpotlightsChanged
//                        to the viewport windows; no parameters.
//   RefreshTree          the hierarchy view to itself; wParam 1 restores the
//                        marked lines, 0 takes them from the selection.
//   UpdateSpecificProperties
//                        the properties dialog to its open page; no
//                        parameters.
//   UpdateDirectories    the directories dialog to itself.
//   ScanLibraries        the text-block editor to itself; wParam 1 rescans.
namespace message_names {
inline constexpr std::string_view kMbarSetString = "Mbar: Set String";
inline constexpr std::string_view kMbarSetCoord = "Mbar: Set Coord";
inline constexpr std::string_view kMbarShowObjectName = "Mbar: Show ObjectName";
inline constexpr std::string_view kMbarUpdateWorkingPlane =
    "Mbar: Update WorkingPlane";
inline constexpr std::string_view kMbarUpdateMode = "Mbar: Update Mode";
inline constexpr std::string_view kMbarUpdateFlags = "Mbar: Update Flags";
inline constexpr std::string_view kObjectFound = "Object Found";
inline constexpr std::string_view kVectorFound = "Vector Found";
inline constexpr std::string_view kSelectionChanged = "Selection Changed";
inline constexpr std::string_view kCamerasChanged = "The Cameras Changed";
inline constexpr std::string_view kSpotlightsChanged = "The Spotlights Changed";
inline constexpr std::string_view kRefreshTree = "Refresh Tree";
inline constexpr std::string_view kUpdateSpecificProperties =
    "Update Specific Properties";
inline constexpr std::string_view kUpdateDirectories = "Update Directories";
inline constexpr std::string_view kScanLibraries = "Scan Libraries";
} // namespace message_names

// The wParam of "Mbar: Show ObjectName" that names the selection after a
// change (0 names an object just picked).
inline constexpr WParam kMbarNameOfSelection = 1;

struct AppMessageNumbers {
  unsigned mbarSetString;
  unsigned mbarSetCoord;
  unsigned mbarShowObjectName;
  unsigned mbarUpdateWorkingPlane;
  unsigned mbarUpdateMode;
  unsigned mbarUpdateFlags;
  unsigned objectFound;
  unsigned vectorFound;
  unsigned selectionChanged;
  unsigned camerasChanged;
  unsigned spotlightsChanged;
  unsigned refreshTree;
  unsigned updateSpecificProperties;
  unsigned updateDirectories;
  unsigned scanLibraries;
};

// The numbers of the fifteen messages, registered on first use.
const AppMessageNumbers &AppMessages();

} // namespace tav::platform
