/*
 * Shows Qt's colour dialog for a request, with the custom colours copied into its boxes beforehand
 * and read back afterwards.
 */
#include "platform/qt/qt_colour_dialog.h"

#include <QColorDialog>

#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"

namespace tav::platform::qt {

std::optional<ColorRef> QtColourDialogHandler::Choose(ColourRequest &request) {
  int boxes = std::min(QColorDialog::customCount(),
                       static_cast<int>(request.customColours.size()));
  for (int i = 0; i < boxes; ++i)
    QColorDialog::setCustomColor(
        i, ToQColor(request.customColours[static_cast<std::size_t>(i)]));
  QColorDialog dialog(WidgetOf(request.owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (request.flags & CcRgbInit)
    dialog.setCurrentColor(ToQColor(request.colour));
  bool accepted = dialog.exec() == QDialog::Accepted;
  // The boxes are copied back before the answer is looked at, so custom colours changed in a
  // cancelled dialog reach the request as well.
  for (int i = 0; i < boxes; ++i)
    request.customColours[static_cast<std::size_t>(i)] =
        FromQColor(QColorDialog::customColor(i));
  if (!accepted)
    return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

} // namespace tav::platform::qt
