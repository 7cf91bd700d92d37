/*
 * Presses Return and the keypad Enter in a shown main window and notes which object the properties
 * dialog would be opened on. A runner set in place of the dialog records the state's
 * PropertiesObject, so nothing waits for a user.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "platform/message_box.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "views/object_properties.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

// Enter in the main window opens the properties of the selection's first
// member; the dialog only notes the object.
TEST(MainWindowPropertiesTest, EnterOpensTheFirstSelectedObject) {
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  auto window = std::make_unique<MainWindow>();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  std::vector<REAL_OBJECT *> opened;
  PropertiesDialogRunner previous =
      SetPropertiesDialogRunner([&](platform::WindowHandle owner) {
        EXPECT_EQ(owner, window->Handle());
        opened.push_back(TheState().PropertiesObject);
      });

  // With nothing selected the key neither runs the dialog nor raises a message box.
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(boxes.Records().empty());

  auto *first = new Sphere;
  auto *second = new Sphere;
  records.TheScene().World().Link(first);
  records.TheScene().World().Link(second);
  ObjectSelection &selection = records.TheState().EnsureSelection();
  selection.Select(first);
  selection.Select(second);
  // Two objects are selected and two keys pressed, so the expected list holds the first object
  // twice.
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(opened, (std::vector<REAL_OBJECT *>{first, first}));
  // The runner refers to the local window and list, so the previous one goes back before they are
  // gone.
  SetPropertiesDialogRunner(std::move(previous));
  window.reset();
}

} // namespace
} // namespace tav
