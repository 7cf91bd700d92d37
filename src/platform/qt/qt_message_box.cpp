/*
 * Translates a style word into a Qt message box and the pressed button back into an Id value. Show
 * gets the icon and buttons from the two helpers, blocks in exec until the box closes, and maps
 * the answer.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QString>

#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"

namespace tav::platform::qt {
namespace {

QMessageBox::Icon IconFor(unsigned style) {
  switch (style & MbIconMask) {
  case MbIconStop:
    return QMessageBox::Critical;
  case MbIconQuestion:
    return QMessageBox::Question;
  case MbIconExclamation:
    return QMessageBox::Warning;
  case MbIconInformation:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

// The buttons are one value within the mask, not separate flags, so the masked style is compared
// whole. Unlisted values get a lone OK button. A new combination with another button also needs a
// case in Show.
QMessageBox::StandardButtons ButtonsFor(unsigned style) {
  switch (style & MbButtonMask) {
  case MbOkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MbYesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case MbYesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case MbSaveDiscardCancel:
    return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  default:
    return QMessageBox::Ok;
  }
}

} // namespace

int QtMessageBoxHandler::Show(WindowHandle owner, std::string_view text,
                              std::string_view caption, unsigned style) {
  QMessageBox box(IconFor(style), ToQString(caption), DisplayText(text),
                  ButtonsFor(style), WidgetOf(owner));
  // Enter saves; Escape and the close box cancel.
  if ((style & MbButtonMask) == MbSaveDiscardCancel) {
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
  }
  // Any result other than the six buttons falls back to FirstButtonOf.
  switch (box.exec()) {
  case QMessageBox::Ok:
    return IdOk;
  case QMessageBox::Cancel:
    return IdCancel;
  case QMessageBox::Yes:
    return IdYes;
  case QMessageBox::No:
    return IdNo;
  case QMessageBox::Save:
    return IdSave;
  case QMessageBox::Discard:
    return IdDiscard;
  default:
    return FirstButtonOf(style);
  }
}

} // namespace tav::platform::qt
