/*
 * Answers a message box as a user would, by mouse or key, and compares the answer returned.
 * Showing the box blocks the caller, so each case first starts a timer that polls until the modal
 * box is visible. The timer then runs the checks on text, title, icon and buttons and makes the
 * press that lets the call return.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/message_box.h"
#include "platform/qt/qt_message_box.h"

namespace tav::platform::qt {
namespace {

// Runs the steps on the message box once it is up, from within its own
// event loop.
void WhenTheBoxIsShown(std::function<void(QMessageBox &)> steps) {
  // On the heap because this function returns before the box exists; the timer deletes itself once
  // it has found the box.
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, steps] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
      return;
    // Stopped before the steps run, so that events handled during them cannot start them twice.
    poll->stop();
    poll->deleteLater();
    steps(*box);
  });
  poll->start(10);
}

// Save, Discard and Cancel are buttons of their own; Enter saves, Escape
// cancels.
TEST(QtMessageBoxTest, SaveDiscardCancelAnswersWithTheButtonPressed) {
  const struct {
    const char *label;
    std::function<void(QMessageBox &)> press;
    int answer;
  } cases[] = {
      {"Save",
       [](QMessageBox &box) {
         QTest::mouseClick(box.button(QMessageBox::Save), Qt::LeftButton);
       },
       IdSave},
      {"Discard",
       [](QMessageBox &box) {
         QTest::mouseClick(box.button(QMessageBox::Discard), Qt::LeftButton);
       },
       IdDiscard},
      {"Cancel",
       [](QMessageBox &box) {
         QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton);
       },
       IdCancel},
      {"Enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); },
       IdSave},
      {"Escape",
       [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
       IdCancel},
  };
  QtMessageBoxHandler handler;
  for (const auto &c : cases) {
    // Capturing c by reference is enough, as Show returns within the same pass of the loop.
    WhenTheBoxIsShown([&c](QMessageBox &box) {
      EXPECT_EQ(box.text(), "Save changes to castle.tav ?");
      EXPECT_EQ(box.windowTitle(), "New");
      EXPECT_EQ(box.icon(), QMessageBox::Question);
      EXPECT_EQ(box.buttons().size(), 3);
      c.press(box);
    });
    EXPECT_EQ(handler.Show(nullptr, "Save changes to castle.tav ?", "New",
                           MbSaveDiscardCancel | MbIconQuestion),
              c.answer)
        << c.label;
  }
}

} // namespace
} // namespace tav::platform::qt
