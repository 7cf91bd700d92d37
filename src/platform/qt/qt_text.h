#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

#include "platform/device_context.h"

namespace tav::platform::qt {

QString ToQString(std::string_view text);
std::string FromQString(const QString &text);

// Texts of two lines carry "\n\r" (and multi-line edits "\r\n"); Qt shows
// lines split by a plain line feed.
QString DisplayText(std::string_view text);

QColor ToQColor(ColorRef color);
ColorRef FromQColor(const QColor &color);

QRect ToQRect(const Rect &rect);

} // namespace tav::platform::qt
