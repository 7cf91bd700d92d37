#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <memory>
#include <optional>

#include "export/pov_status.h"
#include "platform/qt/widget_window.h"
#include "render/render_start.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tav {

// The modeless window "Render" that follows a POV-Ray run started from the
// Render dialog: the stage and pixel count from POV-Ray's output with a
// progress bar and the elapsed time, Cancel, which stops the process, and
// when the render has ended the picture scaled to fit with "Save image
// as..." (PNG), or POV-Ray's first error lines when it failed. POV-Ray runs
// as a process of its own, so the program stays responsive meanwhile.
class RenderWindow : public QWidget {
  Q_OBJECT

public:
  explicit RenderWindow(QWidget *parent = nullptr);
  ~RenderWindow() override;

  platform::WindowHandle Handle() { return &window_; }

  // Starts the job and shows the window. While another render runs, asks
  // whether to stop it; No leaves it running and starts nothing.
  void Start(const RenderJob &job);
  // Stops the running render.
  void Cancel();
  // Asks for a file and writes the picture there as PNG.
  void SaveImageAs();

  bool Running() const { return process_ != nullptr; }
  // The running POV-Ray's process id; 0 when none runs.
  qint64 ProcessId() const;
  const QImage &Image() const { return image_; }
  QString StatusText() const;
  QString ErrorText() const;
  int Progress() const;
  QPushButton *CancelButton() const { return cancel_; }
  QPushButton *SaveButton() const { return save_; }

signals:
  // The followed render has ended: with its picture, failed or cancelled.
  void renderEnded();

private:
  class ImageView;

  void ReadOutput();
  void OnFinished(bool normalExit, int exitCode);
  void OnStartFailed();
  void ShowStatus();
  void ShowElapsed();
  void ShowError(const QString &text);
  void Detach();
  bool LoadImage();

  platform::qt::WidgetWindow window_;
  QLabel *scene_;
  QLabel *status_;
  QLabel *elapsed_;
  QProgressBar *progress_;
  ImageView *view_;
  QPlainTextEdit *errors_;
  QPushButton *cancel_;
  QPushButton *save_;
  QTimer *clock_;

  QPointer<QProcess> process_;
  RenderJob job_;
  PovStatus pov_;
  QElapsedTimer elapsedTimer_;
  // The image file's time before the run, so that an old picture is never
  // taken for the new one.
  std::optional<QDateTime> oldImageTime_;
  bool cancelled_ = false;
  QImage image_;
};

} // namespace tav
