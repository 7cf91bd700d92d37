#include "app/ui/application.h"

#include <QApplication>

#include <filesystem>
#include <memory>

#include "app/help_topics.h"
#include "app/texture_preview_pane.h"
#include "app/ui/help_window.h"
#include "app/ui/main_window.h"
#include "app/ui/single_instance.h"
#include "app/ui/texture_preview.h"
#include "app/window_classes.h"
#include "document/program_directories.h"
#include "document/program_records.h"
#include "platform/help.h"
#include "platform/qt/qt_platform.h"
#include "render/render_start.h"
#include "render/ui/render_window.h"
#include "views/viewport_table.h"

namespace tav {

int RunApplication(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tav"));
  // Closing the help window leaves the program running; closing the main
  // window ends it.
  QApplication::setQuitOnLastWindowClosed(false);

  // A scene named on the command line: the modeller's only argument.
  const std::string scenePath =
      argc > 1 && argv[1][0] != '-' ? std::string(argv[1]) : std::string();
  SingleInstance instance;
  if (instance.NotifyRunningInstance(scenePath))
    return 0;

  RegisterProgramWindowClasses();
  platform::qt::InstallQtPlatform();
  const std::string executable = RunningExecutablePath();
  platform::SetHelpHandler(
      std::make_unique<QtHelpHandler>(FindHelpDirectory(executable)));
  StartUpRecords(executable);
  Viewports().CreateStartupViews();

  int result = 0;
  {
    // POV-Ray runs from the Render dialog are followed in the render window,
    // made at the first one; the text-block editor shows texture previews.
    std::unique_ptr<RenderWindow> renderWindow;
    ScopedRenderFollower follower(
        [&renderWindow](platform::WindowHandle, const RenderJob &job) {
          if (!renderWindow)
            renderWindow = std::make_unique<RenderWindow>();
          renderWindow->Start(job);
        });
    ScopedTexturePreviewPaneFactory previews(MakeQtTexturePreviewPane);
    MainWindow window;
    window.onClosed = [] { QCoreApplication::quit(); };
    instance.Listen([&window](const std::string &path) {
      window.OpenFromAnotherStart(path);
    });
    window.ShowAtStartPlacement();
    // A scene named on the command line is opened as File Open opens it.
    if (!scenePath.empty()) {
      const std::filesystem::path scene(scenePath);
      window.Commands().OpenPath(scene.string(), scene.filename().string());
    }
    result = QApplication::exec();
  }
  platform::SetHelpHandler(nullptr);
  Viewports().Clear();
  ShutDownRecords();
  return result;
}

} // namespace tav
