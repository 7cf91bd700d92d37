/*
 * Makes a sunken QFrame line, vertical or horizontal, which a given parent owns as its Qt child.
 */
#include "platform/qt/shade_line.h"

#include <QFrame>

namespace tav::platform::qt {

QFrame *ShadeLine(QWidget *parent, bool vertical) {
  auto *line = new QFrame(parent);
  line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setLineWidth(1);
  return line;
}

} // namespace tav::platform::qt
