#pragma once

class QFrame;
class QWidget;

namespace tav::platform::qt {

// A sunken line one pixel wide that parts the areas of a tool window.
QFrame *ShadeLine(QWidget *parent, bool vertical);

} // namespace tav::platform::qt
