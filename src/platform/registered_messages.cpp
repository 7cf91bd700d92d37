#include "platform/registered_messages.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

namespace tav::platform {
namespace {

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char &c : folded)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::vector<std::string> &RegisteredNames() {
  static std::vector<std::string> names;
  return names;
}

constexpr unsigned kFirstRegisteredMessage = 0xC000;

struct PostedMessage {
  MessageTarget *target;
  unsigned message;
  WParam wParam;
  LParam lParam;
  std::shared_ptr<const void> holder;
  std::uint64_t serial;
};

std::uint64_t &NextSerial() {
  static std::uint64_t serial = 0;
  return serial;
}

std::deque<PostedMessage> &Queue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

std::function<void()> &Waker() {
  static std::function<void()> waker;
  return waker;
}

} // namespace

MessageTarget::~MessageTarget() {
  auto &queue = Queue();
  queue.erase(std::remove_if(queue.begin(), queue.end(),
                             [this](const PostedMessage &posted) {
                               return posted.target == this;
                             }),
              queue.end());
}

unsigned RegisterMessage(std::string_view name) {
  if (name.empty())
    return 0;
  auto &names = RegisteredNames();
  std::string folded = Folded(name);
  auto found = std::find(names.begin(), names.end(), folded);
  if (found == names.end())
    found = names.insert(names.end(), std::move(folded));
  return kFirstRegisteredMessage + static_cast<unsigned>(found - names.begin());
}

LResult SendMessage(MessageTarget *target, unsigned message, WParam wParam,
                    LParam lParam) {
  return target ? target->HandleMessage(message, wParam, lParam) : 0;
}

bool PostMessageHolding(MessageTarget *target, unsigned message, WParam wParam,
                        LParam lParam, std::shared_ptr<const void> holder) {
  if (target == nullptr)
    return false;
  auto &queue = Queue();
  bool wasEmpty = queue.empty();
  queue.push_back(
      {target, message, wParam, lParam, std::move(holder), NextSerial()++});
  if (wasEmpty && Waker())
    Waker()();
  return true;
}

bool PostMessage(MessageTarget *target, unsigned message, WParam wParam,
                 LParam lParam) {
  return PostMessageHolding(target, message, wParam, lParam, nullptr);
}

std::size_t DeliverPostedMessages() {
  auto &queue = Queue();
  // A handler may post more (they wait for the next call) or destroy targets
  // (their messages leave the queue), so the queue is looked at anew after
  // every delivery.
  const std::uint64_t end = NextSerial();
  std::size_t delivered = 0;
  while (!queue.empty() && queue.front().serial < end) {
    PostedMessage posted = std::move(queue.front());
    queue.pop_front();
    ++delivered;
    posted.target->HandleMessage(posted.message, posted.wParam, posted.lParam);
  }
  if (!queue.empty() && Waker())
    Waker()();
  return delivered;
}

std::size_t PostedMessageCount() { return Queue().size(); }

std::function<void()> SetPostedMessageWaker(std::function<void()> waker) {
  std::swap(Waker(), waker);
  return waker;
}

const AppMessageNumbers &AppMessages() {
  namespace n = message_names;
  static const AppMessageNumbers numbers{
      RegisterMessage(n::kMbarSetString),
      RegisterMessage(n::kMbarSetCoord),
      RegisterMessage(n::kMbarShowObjectName),
      RegisterMessage(n::kMbarUpdateWorkingPlane),
      RegisterMessage(n::kMbarUpdateMode),
      RegisterMessage(n::kMbarUpdateFlags),
      RegisterMessage(n::kObjectFound),
      RegisterMessage(n::kVectorFound),
      RegisterMessage(n::kSelectionChanged),
      RegisterMessage(n::kCamerasChanged),
      RegisterMessage(n::kSpotlightsChanged),
      RegisterMessage(n::kRefreshTree),
      RegisterMessage(n::kUpdateSpecificProperties),
      RegisterMessage(n::kUpdateDirectories),
      RegisterMessage(n::kScanLibraries),
  };
  return numbers;
}

} // namespace tav::platform
