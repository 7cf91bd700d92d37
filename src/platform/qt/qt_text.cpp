/*
 * Converts text, colours and rectangles between the platform layer's types and Qt's, with
 * std::string text taken as UTF-8 in both directions.
 */
#include "platform/qt/qt_text.h"

namespace tav::platform::qt {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString &text) {
  QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString DisplayText(std::string_view text) {
  QString result = ToQString(text);
  // Both kinds of line end come down to one line feed, so "a\n\rb" and "a\r\nb" each give "a\nb";
  // a lone carriage return vanishes.
  result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.remove(QLatin1Char('\r'));
  return result;
}

QColor ToQColor(ColorRef color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

ColorRef FromQColor(const QColor &color) {
  return Rgb(color.red(), color.green(), color.blue());
}

QRect ToQRect(const Rect &rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace tav::platform::qt
