#include <gtest/gtest.h>

#include "platform/message_box.h"

namespace tav::platform {
namespace {

class NamedWindow : public Window {
public:
  NamedWindow(std::string cls, std::string title)
      : cls_(std::move(cls)), title_(std::move(title)) {
    RegisterWindow(this);
  }
  std::string ClassName() const override { return cls_; }
  std::string Title() const override { return title_; }

private:
  std::string cls_, title_;
};

TEST(MessageBoxTest, RecorderKeepsEveryBoxAndAnswersFromItsQueue) {
  ScopedMessageBoxRecorder boxes;
  boxes.Answer(IdNo);
  EXPECT_EQ(MessageBox(nullptr, "Delete ?", "TAV: The Demo",
                       MbYesNo | MbIconQuestion),
            IdNo);
  // With the queue empty a box gets its first button.
  EXPECT_EQ(MessageBox(nullptr, "Again ?", "Q", MbYesNo), IdYes);
  EXPECT_EQ(MessageBox(nullptr, "Fine", "Error", MbOk | MbIconStop), IdOk);
  EXPECT_EQ(MessageBox(nullptr, "Save changes ?", "New", MbSaveDiscardCancel),
            IdSave);

  ASSERT_EQ(boxes.Records().size(), 4u);
  const auto &first = boxes.Records()[0];
  EXPECT_EQ(first.text, "Delete ?");
  EXPECT_EQ(first.caption, "TAV: The Demo");
  EXPECT_EQ(first.Buttons(), MbYesNo);
  EXPECT_EQ(first.Icon(), MbIconQuestion);
  EXPECT_EQ(boxes.Records()[2].Icon(), MbIconStop);
}

TEST(MessageBoxTest, RecordersNestAndRestoreThePreviousHandler) {
  ScopedMessageBoxRecorder outer;
  {
    ScopedMessageBoxRecorder inner;
    MessageBox(nullptr, "inner", "c", MbOk);
    EXPECT_EQ(inner.Records().size(), 1u);
  }
  MessageBox(nullptr, "outer", "c", MbOk);
  ASSERT_EQ(outer.Records().size(), 1u);
  EXPECT_EQ(outer.Records()[0].text, "outer");
}

TEST(WindowTest, MainWindowIsFoundByItsClassNameAndOwnsBoxes) {
  EXPECT_EQ(MainWindow(), nullptr);
  NamedWindow other("Viewport", "Top view");
  {
    NamedWindow main(std::string(kAppTitle), "TAV: The Demo [UNNAMED.TAV]");
    EXPECT_EQ(MainWindow(), &main);
    EXPECT_EQ(FindWindow("Viewport", "Top view"), &other);
    EXPECT_EQ(FindWindow("Viewport", "Front view"), nullptr);
    EXPECT_EQ(FindWindow(kAppTitle, kAppTitle), nullptr);

    ScopedMessageBoxRecorder boxes;
    MessageBox(MainWindow(), "text", "Error", MbOk);
    EXPECT_EQ(boxes.Records()[0].owner, &main);
  }
  // Destroyed windows are no longer found.
  EXPECT_EQ(MainWindow(), nullptr);
}

} // namespace
} // namespace tav::platform
