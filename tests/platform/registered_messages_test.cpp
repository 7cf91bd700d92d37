/*
 * Checks the numbers given to named messages and the two ways of delivering them: a sent message
 * runs its handler at once and returns the result, a posted one waits in a queue until
 * DeliverPostedMessages runs. The targets of a test write to the fixture's one log, so its entries
 * show the order of handling. The queue and its waker belong to no object, so the fixture clears
 * both after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/registered_messages.h"

namespace tav::platform {
namespace {

// Keeps what it received as "name:message:wParam"; can post or send on.
class Target : public MessageTarget {
public:
  Target(std::string name, std::vector<std::string> &log)
      : name_(std::move(name)), log_(log) {}

  LResult HandleMessage(unsigned message, WParam wParam,
                        LParam lParam) override {
    // The number is logged relative to base, so the entry does not depend on what the registration
    // gave: Target::base with wParam 1 sent to page reads "page:0:1".
    log_.push_back(name_ + ":" + std::to_string(message - base) + ":" +
                   std::to_string(wParam));
    if (onMessage)
      onMessage(message, wParam, lParam);
    // Ten times wParam tells the handler's result apart from its argument: sending 3 must return
    // 30.
    return static_cast<LResult>(wParam) * 10;
  }

  static inline unsigned base = RegisterMessage("Test: Base");
  std::function<void(unsigned, WParam, LParam)> onMessage;

private:
  std::string name_;
  std::vector<std::string> &log_;
};

class RegisteredMessagesTest : public testing::Test {
protected:
  // The locals of the test body are gone by now, so messages still queued for its targets are
  // dropped here. The waker has to go as well, because it may refer to such a local, as the one
  // that counts wakes does.
  void TearDown() override {
    DeliverPostedMessages();
    SetPostedMessageWaker(nullptr);
  }
  std::vector<std::string> log_;
};

TEST_F(RegisteredMessagesTest, NamesGiveStableNumbersIgnoringCase) {
  unsigned a = RegisterMessage("Mbar: Set String");
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterMessage("mbar: set string"), a);
  EXPECT_NE(RegisterMessage("Mbar: Set Coord"), a);
  EXPECT_EQ(RegisterMessage(""), 0u);
  EXPECT_EQ(AppMessages().mbarSetString, a);
  EXPECT_EQ(AppMessages().vectorFound, RegisterMessage("Vector Found"));

  const AppMessageNumbers &n = AppMessages();
  // A set drops duplicates, so a size of 15 means that no two of the names share a number.
  std::set<unsigned> distinct = {n.mbarSetString,
                                 n.mbarSetCoord,
                                 n.mbarShowObjectName,
                                 n.mbarUpdateWorkingPlane,
                                 n.mbarUpdateMode,
                                 n.mbarUpdateFlags,
                                 n.objectFound,
                                 n.vectorFound,
                                 n.selectionChanged,
                                 n.camerasChanged,
                                 n.spotlightsChanged,
                                 n.refreshTree,
                                 n.updateSpecificProperties,
                                 n.updateDirectories,
                                 n.scanLibraries};
  EXPECT_EQ(distinct.size(), 15u);
}

TEST_F(RegisteredMessagesTest, SendActsAtOncePostWaitsItsTurnInOrder) {
  Target bar("bar", log_);
  Target page("page", log_);
  unsigned m = Target::base;
  // The page posts one message and sends another while handling a message:
  // the sent one is handled inside, the posted one after.
  page.onMessage = [&](unsigned, WParam wParam, LParam) {
    if (wParam == 1) {
      PostMessage(&bar, m, 2);
      EXPECT_EQ(SendMessage(&bar, m, 3), 30);
    }
  };
  PostMessage(&page, m, 1);
  PostMessage(&bar, m, 4);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(PostedMessageCount(), 2u);

  // One delivery takes what was waiting; what the handlers posted waits for
  // the next.
  EXPECT_EQ(DeliverPostedMessages(), 2u);
  // bar handles 3 before 4 although 4 was queued first, because the send runs while page is still
  // inside its handler. The 2 posted there is left for the next delivery.
  EXPECT_EQ(log_, (std::vector<std::string>{"page:0:1", "bar:0:3", "bar:0:4"}));
  EXPECT_EQ(DeliverPostedMessages(), 1u);
  EXPECT_EQ(log_.back(), "bar:0:2");
  EXPECT_EQ(SendMessage(nullptr, m, 5), 0);
  EXPECT_FALSE(PostMessage(nullptr, m, 5));
}

TEST_F(RegisteredMessagesTest, MessagesToADestroyedTargetAreDropped) {
  auto doomed = std::make_unique<Target>("doomed", log_);
  Target killer("killer", log_);
  Target last("last", log_);
  unsigned m = Target::base;
  // doomed goes while a delivery is under way, when its second message already waits in the same
  // batch, so whether a target still lives has to be settled message by message.
  killer.onMessage = [&](unsigned, WParam, LParam) { doomed.reset(); };
  PostMessage(doomed.get(), m, 1);
  PostMessage(&killer, m, 2);
  PostMessage(doomed.get(), m, 3);
  PostMessage(&last, m, 4);
  DeliverPostedMessages();
  EXPECT_EQ(log_,
            (std::vector<std::string>{"doomed:0:1", "killer:0:2", "last:0:4"}));
  EXPECT_EQ(PostedMessageCount(), 0u);
}

TEST_F(RegisteredMessagesTest, PostedCopiesOutliveTheSender) {
  struct Point3 {
    float x, y, z;
  };
  Target bar("bar", log_);
  Point3 received{};
  bar.onMessage = [&](unsigned, WParam, LParam lParam) {
    received = *FromLParam<const Point3>(lParam);
  };
  {
    // local ends with this block, before the delivery; a queue that kept only its address would
    // hand the handler a dead object.
    Point3 local{1.5f, -2, 3};
    PostMessageCopy(&bar, AppMessages().mbarSetCoord, 0, local);
    local.x = 99; // the copy was taken when posting
  }
  DeliverPostedMessages();
  EXPECT_EQ(received.x, 1.5f);
  EXPECT_EQ(received.y, -2);
  EXPECT_EQ(received.z, 3);
}

TEST_F(RegisteredMessagesTest, TheWakerHearsWhenTheQueueStopsBeingEmpty) {
  int wakes = 0;
  SetPostedMessageWaker([&] { ++wakes; });
  Target bar("bar", log_);
  PostMessage(&bar, Target::base, 1);
  PostMessage(&bar, Target::base, 2);
  // The second post finds the queue already filled and wakes nobody. After a delivery has emptied
  // it, the next post wakes again.
  EXPECT_EQ(wakes, 1);
  DeliverPostedMessages();
  PostMessage(&bar, Target::base, 3);
  EXPECT_EQ(wakes, 2);
}

} // namespace
} // namespace tav::platform
