#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog.h"
#include "platform/qt/template_dialog.h"

namespace tav::test {

using platform::qt::TemplateDialog;

// Answers the next modal dialog with steps run on the dialog shown, so that
// clicks and keys reach its real controls.
inline void AddShownScript(platform::ScopedDialogScripts &scripts,
                           std::function<void(TemplateDialog &)> steps) {
  scripts.Add([steps = std::move(steps)](platform::Dialog &dialog) {
    auto &shown = dynamic_cast<TemplateDialog &>(dialog);
    shown.Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.Widget()));
    steps(shown);
  });
}

// A mouse click on the control: check boxes and radio buttons on their
// indicator, other buttons in their middle.
inline void ClickItem(TemplateDialog &dialog, int id) {
  QWidget *item = dialog.Item(id);
  ASSERT_NE(item, nullptr) << id;
  if (qobject_cast<QCheckBox *>(item) || qobject_cast<QRadioButton *>(item))
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  else
    QTest::mouseClick(item, Qt::LeftButton);
}

// Replaces the edit's text by typing it, key by key.
inline void TypeInto(TemplateDialog &dialog, int id, const QString &text) {
  QWidget *edit = dialog.Item(id);
  ASSERT_NE(edit, nullptr) << id;
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

} // namespace tav::test
