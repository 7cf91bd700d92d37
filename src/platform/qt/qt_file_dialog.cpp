/*
 * Turns a file dialog request into a QFileDialog, runs it and returns the first chosen path, or
 * nothing if the user cancels. Directory requests take a short path of their own and return early,
 * without filters, file name or default extension. Open and save requests share the rest.
 */
#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"

namespace tav::platform::qt {

QStringList NameFiltersOf(const FileDialogRequest &request) {
  QStringList filters;
  for (const FileFilter &filter : request.filters) {
    QString description = ToQString(filter.description).trimmed();
    // A trailing "(*.TAV)" in the description is replaced by the patterns.
    description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)$")));
    QStringList patterns;
    // A pattern is listed in all lower and all upper case: "*.tav;*.txt" becomes "*.tav *.TAV
    // *.txt *.TXT". One without letters, such as "*.*", looks the same in both and is added once.
    for (const QString &pattern :
         ToQString(filter.pattern)
             .split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      for (const QString &variant :
           {pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
        if (!patterns.contains(variant))
          patterns << variant;
    }
    filters << description + QStringLiteral(" (") +
                   patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
  }
  return filters;
}

std::optional<std::string>
QtFileDialogHandler::Choose(FileDialogKind kind,
                            const FileDialogRequest &request) {
  QFileDialog dialog(WidgetOf(request.owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (kind == FileDialogKind::Directory) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(request.title.empty()
                              ? QStringLiteral("Choose Directory")
                              : ToQString(request.title));
    if (!request.initialDirectory.empty())
      dialog.setDirectory(ToQString(request.initialDirectory));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    return FromQString(dialog.selectedFiles().front());
  }
  bool open = kind == FileDialogKind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen
                            : QFileDialog::AcceptSave);
  // An open dialog without OfnFileMustExist also accepts a name that does not exist yet, so the
  // caller must be ready for one.
  dialog.setFileMode(open && (request.flags & OfnFileMustExist)
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);
  if (!(request.flags & OfnOverwritePrompt))
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setWindowTitle(
      request.title.empty()
          ? (open ? QStringLiteral("Open") : QStringLiteral("Save As"))
          : ToQString(request.title));
  QStringList filters = NameFiltersOf(request);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The filter index counts from 1 and is forced into range: with 3 filters, 0 selects the first
    // and 9 the third. The clamp needs at least one filter, hence the test above.
    int index =
        std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!request.initialDirectory.empty())
    dialog.setDirectory(ToQString(request.initialDirectory));
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  // The name is set after the directory because a full path moves the dialog to its own directory,
  // which a later setDirectory would undo.
  if (!request.fileName.empty())
    dialog.selectFile(ToQString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return FromQString(dialog.selectedFiles().front());
}

} // namespace tav::platform::qt
