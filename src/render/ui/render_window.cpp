/*
 * Runs POV-Ray as a child process and shows its progress and its outcome in a window. Start resets
 * the state of the previous run and launches the process, whose signals then lead to ReadOutput,
 * OnFinished or OnStartFailed. process_ names the one run being followed: the signal handlers
 * compare their process with it, so a run that was let go can no longer touch the window.
 * PovStatus turns the output into the status line and error lines, and the picture is read from
 * its file only after a successful exit.
 */
#include "render/ui/render_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>
#include <filesystem>
#include <span>

#include "export/render_command.h"
#include "export/targa_image.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/abandon_process.h"
#include "platform/qt/qt_safe_write.h"
#include "platform/safe_read.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCaption = "Render";
// How long a stopped POV-Ray may take to end before it is killed.
constexpr int kTerminateMilliseconds = 3000;
// Used when the output holds no recognised error lines; the end of the output is shown instead.
constexpr std::size_t kShownTailLines = 6;

// Hours are neither padded nor wrapped: 3725400 ms are 3725 s and give "1:02:05".
QString Elapsed(qint64 milliseconds) {
  const qint64 seconds = milliseconds / 1000;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool IsTarga(const QString &path) {
  return path.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive);
}

// An absent file gives no value, which LoadImage tells apart from an old file with a time.
std::optional<QDateTime> FileTime(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return std::nullopt;
  return info.lastModified();
}

// Gives a null image for each failure, be it in reading or decoding, so callers need only test
// isNull().
QImage DecodeImage(const QString &path) {
  const platform::SafeReadResult read =
      platform::SafeRead(path.toStdString(), kRenderedImageReadRules);
  if (!read)
    return {};
  // fromRawData does not copy the bytes; that is enough here because fromData decodes them while
  // read still exists.
  if (!IsTarga(path))
    return QImage::fromData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(read.bytes.data()),
        static_cast<qsizetype>(read.bytes.size())));
  const std::optional<RgbaImage> targa = DecodeTarga(read.Bytes());
  if (!targa)
    return {};
  // This QImage only refers to the pixels of targa, which end with this function, so copy() is
  // needed to give the result its own memory. A row takes four bytes per pixel without padding:
  // 320 pixels make 1280 bytes.
  return QImage(targa->pixels.data(), targa->width, targa->height,
                targa->width * 4, QImage::Format_RGBA8888)
      .copy();
}

} // namespace

// The picture, scaled to fit and centred, never enlarged beyond its size.
class RenderWindow::ImageView : public QWidget {
public:
  explicit ImageView(QWidget *parent) : QWidget(parent) {
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  // A null image is allowed and empties the view, as Start does before a new run.
  void SetImage(const QImage &image) {
    image_ = image;
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image_.isNull())
      return;
    // Only a picture larger than the view in some direction is scaled. For example, 800 x 600 in a
    // view of 400 x 400 becomes 400 x 300 and is drawn 50 pixels from the top, while 100 x 100
    // keeps its size and is centred.
    QSize size = image_.size();
    if (size.width() > width() || size.height() > height())
      size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(
        QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
        size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
  }

private:
  QImage image_;
};

// The widgets, the timer and the layouts belong to the window through Qt's parent relation and
// need no deletion. The view and the error text share the space between progress bar and buttons;
// one of them is hidden at a time.
RenderWindow::RenderWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), window_(this, "RenderWindow") {
  setWindowTitle(QString::fromUtf8(kCaption.data(),
                                   static_cast<qsizetype>(kCaption.size())));
  scene_ = new QLabel(this);
  status_ = new QLabel(this);
  elapsed_ = new QLabel(this);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 100);
  view_ = new ImageView(this);
  errors_ = new QPlainTextEdit(this);
  errors_->setReadOnly(true);
  errors_->setVisible(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  save_ = new QPushButton(QStringLiteral("&Save image as..."), this);
  auto *close = new QPushButton(QStringLiteral("C&lose"), this);
  cancel_->setEnabled(false);
  save_->setEnabled(false);

  auto *top = new QHBoxLayout;
  top->addWidget(status_, 1);
  top->addWidget(elapsed_);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(close);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(scene_);
  layout->addLayout(top);
  layout->addWidget(progress_);
  layout->addWidget(view_, 1);
  layout->addWidget(errors_, 1);
  layout->addLayout(buttons);
  resize(520, 460);

  clock_ = new QTimer(this);
  // The display counts whole seconds; four updates in each keep it from lagging noticeably.
  clock_->setInterval(250);
  connect(clock_, &QTimer::timeout, this, [this] { ShowElapsed(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveImageAs(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

RenderWindow::~RenderWindow() {
  // A render still running goes with the window, as do stopped ones that
  // have not ended yet.
  Detach();
  // Detach has cleared process_, so signals that arrive during this wait are ignored by the
  // handlers. Each wait blocks for at most Qt's default of 30 seconds and returns at once for a
  // process that is not running.
  for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
    process->waitForFinished();
}

qint64 RenderWindow::ProcessId() const {
  return process_ ? process_->processId() : 0;
}

QString RenderWindow::StatusText() const { return status_->text(); }
QString RenderWindow::ErrorText() const { return errors_->toPlainText(); }
int RenderWindow::Progress() const { return progress_->value(); }

// Works in a fixed order: let go of the old run, reset the state, note the old picture's time,
// connect the signals, then start.
void RenderWindow::Start(const RenderJob &job) {
  if (Running()) {
    if (platform::MessageBox(&window_,
                             "A render is still running.\n\rStop it and "
                             "start the new one ?",
                             kCaption,
                             platform::MbYesNo | platform::MbIconQuestion) !=
        platform::IdYes)
      return;
    Detach();
  }
  // A copy, because the image path and program name are needed again when the run ends.
  job_ = job;
  pov_ = PovStatus();
  cancelled_ = false;
  image_ = QImage();
  view_->SetImage(image_);
  view_->setVisible(true);
  errors_->clear();
  errors_->setVisible(false);
  save_->setEnabled(false);
  progress_->setValue(0);
  scene_->setText(QString::fromStdString(job.sceneTitle));
  const QString image = QString::fromStdString(job.command.image);
  // Has to be read before the process starts, since POV-Ray may overwrite the file at any time
  // afterwards.
  oldImageTime_ = FileTime(image);

  auto *process = new QProcess(this);
  // Puts standard error into the same stream, so ReadOutput gets progress and error messages in
  // the order they arrive.
  process->setProcessChannelMode(QProcess::MergedChannels);
  // A program that reads its input gets end of file at once instead of waiting for keys nobody can
  // type.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setWorkingDirectory(
      QString::fromStdString(job.command.workingDirectory));
  QStringList arguments;
  for (const std::string &argument : FollowedPovArguments(job.command))
    arguments << QString::fromStdString(argument);
  // The handlers capture their own process because an abandoned one may still send signals while
  // process_ already names its successor.
  connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
    if (process == process_)
      ReadOutput();
  });
  connect(process, &QProcess::finished, this,
          [this, process](int exitCode, QProcess::ExitStatus status) {
            if (process == process_)
              OnFinished(status == QProcess::NormalExit, exitCode);
          });
  // Only a failed start is handled here, as finished() does not follow it. After a crash
  // finished() does come, and OnFinished reports it; handling both would end the run twice.
  connect(process, &QProcess::errorOccurred, this,
          [this, process](QProcess::ProcessError error) {
            if (process == process_ && error == QProcess::FailedToStart)
              OnStartFailed();
          });
  // Set before start(), or a failure reported from within that call would not match process_ and
  // be lost.
  process_ = process;
  cancel_->setEnabled(true);
  elapsedTimer_.start();
  clock_->start();
  ShowStatus();
  ShowElapsed();
  show();
  raise();
  activateWindow();
  process->start(QString::fromStdString(job.command.program), arguments);
}

// Stops the process by its id: asked first, killed when it does not end.
void RenderWindow::Cancel() {
  QProcess *process = process_;
  if (process == nullptr)
    return;
  // process_ stays set, so Running() remains true until OnFinished sees the end. The flag keeps
  // later output from overwriting the status line and makes OnFinished report a cancelled render.
  cancelled_ = true;
  cancel_->setEnabled(false);
  status_->setText(QStringLiteral("Stopping POV-Ray..."));
  process->terminate();
  // The process is the timer's context object, so the call is dropped if the process is deleted
  // within the three seconds.
  QTimer::singleShot(kTerminateMilliseconds, process, [process] {
    if (process->state() != QProcess::NotRunning)
      process->kill();
  });
}

// A render that is no longer followed is stopped and goes once it has
// ended.
void RenderWindow::Detach() {
  QProcess *process = process_;
  // Cleared before the process is stopped, so its last signals find no match. A run let go in this
  // way does not emit renderEnded.
  process_ = nullptr;
  clock_->stop();
  cancel_->setEnabled(false);
  platform::qt::AbandonProcess(process, this);
}

void RenderWindow::ReadOutput() {
  // The output is fed to pov_ even after Cancel, which also empties the process's buffer; just the
  // display is held back.
  const QByteArray output = process_->readAllStandardOutput();
  pov_.Feed(std::string_view(output.constData(),
                             static_cast<std::size_t>(output.size())));
  if (!cancelled_)
    ShowStatus();
}

void RenderWindow::ShowStatus() {
  // The finished render's line comes with its end.
  if (pov_.CurrentStage() == PovStatus::Stage::Finished)
    return;
  // The bar moves only in the rendering stage and keeps its value in the others.
  status_->setText(QString::fromStdString(ProgressText(pov_)));
  if (pov_.CurrentStage() == PovStatus::Stage::Rendering)
    progress_->setValue(pov_.Percent());
}

void RenderWindow::ShowElapsed() {
  // Before the first Start the timer is invalid, and 0 is shown instead of a meaningless time.
  elapsed_->setText(
      QStringLiteral("Elapsed time: ") +
      Elapsed(elapsedTimer_.isValid() ? elapsedTimer_.elapsed() : 0));
}

// Takes the place of the picture until the next Start shows the view again.
void RenderWindow::ShowError(const QString &text) {
  view_->setVisible(false);
  errors_->setPlainText(text);
  errors_->setVisible(true);
}

bool RenderWindow::LoadImage() {
  const QString path = QString::fromStdString(job_.command.image);
  const std::optional<QDateTime> time = FileTime(path);
  // A missing file, or one with the same time as before the run, means that this run wrote no
  // picture. If there was no file before, whatever exists now counts as new.
  if (!time || (oldImageTime_ && *time == *oldImageTime_))
    return false;
  image_ = DecodeImage(path);
  return !image_.isNull();
}

void RenderWindow::OnFinished(bool normalExit, int exitCode) {
  // Output may still be waiting when the process ends. It has to be fed before Finish(), or the
  // last lines, often the ones that explain an error, would be missing.
  if (process_)
    pov_.Feed(process_->readAllStandardOutput().toStdString());
  pov_.Finish();
  QProcess *process = process_;
  // Cleared before renderEnded is emitted, so a receiver finds Running() false and may start the
  // next render. deleteLater() is used because this code runs within a signal of that very
  // process.
  process_ = nullptr;
  process->deleteLater();
  clock_->stop();
  ShowElapsed();
  cancel_->setEnabled(false);

  // Cancel comes first, so even a render that ended normally after the request is reported as
  // cancelled and its picture is not loaded.
  if (cancelled_) {
    status_->setText(QStringLiteral("Render cancelled"));
  } else if (normalExit && exitCode == 0 && LoadImage()) {
    status_->setText(QStringLiteral("Rendered %1 x %2 pixels")
                         .arg(image_.width())
                         .arg(image_.height()));
    progress_->setValue(100);
    view_->SetImage(image_);
    save_->setEnabled(true);
  } else {
    status_->setText(QStringLiteral("Render failed"));
    std::vector<std::string> lines = pov_.ErrorLines();
    if (lines.empty())
      lines = pov_.LastLines(kShownTailLines);
    QString text;
    for (const std::string &line : lines)
      text += QString::fromStdString(line) + QLatin1Char('\n');
    // Covers a normal exit with status 0 but no new or readable image, and a failure without any
    // output to show. With status 1 and error lines present, the text holds those lines and then
    // the exit status.
    if (lines.empty() || (normalExit && exitCode == 0))
      text += QStringLiteral("POV-Ray wrote no image to ") +
              QString::fromStdString(job_.command.image) + QLatin1Char('\n');
    if (!normalExit)
      text += QStringLiteral("POV-Ray ended abnormally.\n");
    else if (exitCode != 0)
      text +=
          QStringLiteral("POV-Ray ended with exit status %1.\n").arg(exitCode);
    ShowError(text.trimmed());
  }
  emit renderEnded();
}

void RenderWindow::OnStartFailed() {
  // The reason is fetched first, while process_ still leads to the process.
  const QString reason = process_ ? process_->errorString() : QString();
  QProcess *process = process_;
  process_ = nullptr;
  if (process)
    process->deleteLater();
  clock_->stop();
  cancel_->setEnabled(false);
  status_->setText(QStringLiteral("Render failed"));
  ShowError(QStringLiteral("POV-Ray could not be started: ") +
            QString::fromStdString(job_.command.program) + QLatin1Char('\n') +
            reason);
  // No finished() follows a failed start, so receivers learn of the end from here.
  emit renderEnded();
}

void RenderWindow::SaveImageAs() {
  // The button is disabled without a picture, but the method is public and can be called at any
  // time.
  if (image_.isNull())
    return;
  platform::FileDialogRequest request;
  request.owner = &window_;
  request.filters = {{"PNG Files (*.PNG)", "*.png"}};
  const fs::path image(job_.command.image);
  request.initialDirectory = image.parent_path().string();
  // Proposes the rendered file's name and directory with the new extension: "room.tga" becomes
  // "room.png".
  request.fileName = image.stem().string() + ".png";
  request.defaultExtension = "png";
  request.title = "Save image as";
  request.flags = platform::OfnHideReadOnly | platform::OfnOverwritePrompt |
                  platform::OfnPathMustExist;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(request);
  if (!chosen)
    return;
  // Writes image_ in its full size, not as scaled for the view. A failed write is reported and
  // leaves the picture here, so saving can be tried again.
  const platform::SafeWriteResult written =
      platform::qt::SafeWriteImage(chosen->path, image_, "PNG");
  if (!written)
    platform::MessageBox(&window_, written.Message(), kCaption,
                         platform::MbOk | platform::MbIconExclamation);
}

} // namespace tav
