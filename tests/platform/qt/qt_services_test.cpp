/*
 * Checks three services that the platform layer builds on Qt: name filters for file dialogs,
 * cursors looked up by name, and messages posted to a target. The wait cursor and the posted
 * messages depend on the running application object, through its override cursor and its event
 * queue.
 */
#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "platform/file_dialog.h"
#include "platform/qt/cursors.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/registered_messages.h"

namespace tav::platform::qt {
namespace {

TEST(QtFileDialogTest, FiltersMatchEitherCase) {
  FileDialogRequest request;
  request.filters = {{"Polyray Tri-mesh (*.TRI)", "*.tri"},
                     {"Generic Raw Triangles (*.RAW)", "*.raw"},
                     {"Both", "*.tri;*.raw"}};
  // The pattern in the label's parentheses is replaced by the full list, in which each pattern
  // appears in lower and then upper case.
  EXPECT_EQ(NameFiltersOf(request),
            (QStringList{QStringLiteral("Polyray Tri-mesh (*.tri *.TRI)"),
                         QStringLiteral("Generic Raw Triangles (*.raw *.RAW)"),
                         QStringLiteral("Both (*.tri *.TRI *.raw *.RAW)")}));
}

TEST(QtCursorTest, TheProgramsCursorsAreDrawnAndSystemOnesMapped) {
  namespace n = cursor_names;
  for (std::string_view name :
       {n::kPosition, n::kVertexPosition, n::kRotate, n::kScale}) {
    QCursor cursor = CursorNamed(name);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
    EXPECT_FALSE(cursor.pixmap().isNull()) << name;
    // The hot spot is the pixel that counts as the pointer's position, so a shifted one would make
    // picking miss.
    EXPECT_EQ(cursor.hotSpot(), QPoint(15, 15)) << name;
  }
  EXPECT_EQ(CursorNamed(n::kSizeNeSw).shape(), Qt::SizeBDiagCursor);
  EXPECT_EQ(CursorNamed(n::kUpArrow).shape(), Qt::UpArrowCursor);
  // An unknown name falls back to the arrow.
  EXPECT_EQ(CursorNamed("no such cursor").shape(), Qt::ArrowCursor);
}

TEST(QtCursorTest, TheWaitCursorCoversTheProgramWhileItLives) {
  {
    // The inner block ends the object's life, after which no override cursor may remain.
    WaitCursor wait;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtPostedMessagesTest, TheEventLoopDeliversPostedMessages) {
  struct Bar : MessageTarget {
    LResult HandleMessage(unsigned, WParam wParam, LParam) override {
      received.push_back(static_cast<int>(wParam));
      return 0;
    }
    std::vector<int> received;
  } bar;
  PostMessage(&bar, AppMessages().mbarUpdateFlags, 1);
  PostMessage(&bar, AppMessages().mbarUpdateFlags, 2);
  // Posting only queues: nothing arrives until events are processed, and then in the order of
  // posting.
  EXPECT_TRUE(bar.received.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.received, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace tav::platform::qt
