#pragma once

#include <QStringList>

#include "platform/file_dialog.h"

namespace tav::platform::qt {

// Open and save dialogs as Qt's own file dialog (never the desktop's, so
// that they behave alike everywhere).
class QtFileDialogHandler : public FileDialogHandler {
public:
  std::optional<std::string> Choose(FileDialogKind kind,
                                    const FileDialogRequest &request) override;
};

// The Qt name filters of a request: "T.A.V. Files (*.tav *.TAV)" for the
// description "T.A.V. Files (*.TAV)" with the pattern "*.tav"; patterns
// match in either case, as on the system the files come from.
QStringList NameFiltersOf(const FileDialogRequest &request);

} // namespace tav::platform::qt
