#include "app/ui/texture_preview.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <system_error>
#include <unistd.h>

#include "document/private_temporary_file.h"
#include "platform/qt/abandon_process.h"
#include "platform/qt/qt_safe_write.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"
#include "platform/safe_read.h"
#include "platform/write_confinement.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The picture of a PNG file; a file that is no picture, or that the safe
// read refuses (a FIFO or a device in its place would stop the editor), is
// none.
QImage ReadPicture(const fs::path &path) {
  const platform::SafeReadResult read =
      platform::SafeRead(path, kTexturePreviewReadRules);
  if (!read)
    return {};
  return QImage::fromData(read.Bytes().data(),
                          static_cast<int>(read.Bytes().size()), "PNG");
}

class QtTexturePreviewPane : public TexturePreviewPane {
public:
  explicit QtTexturePreviewPane(TexturePreview *widget) : widget_(widget) {}
  void Show(const fs::path &library, std::string_view block,
            std::string_view definition) override {
    if (widget_)
      widget_->ShowBlock(library, block, definition);
  }
  void Clear() override {
    if (widget_)
      widget_->ClearBlock();
  }

private:
  QPointer<TexturePreview> widget_;
};

} // namespace

TexturePreview::TexturePreview(QWidget *parent, std::string program,
                               bool available)
    : QLabel(parent), program_(std::move(program)), available_(available) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setFrameShape(QFrame::StyledPanel);
  if (!available_)
    ShowText(NeedsPovRayText());
}

TexturePreview::~TexturePreview() {
  StopRender();
  // No render outlives the preview; each takes its directory with it.
  for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
    process->waitForFinished();
}

const QString &TexturePreview::NeedsPovRayText() {
  static const QString text = QStringLiteral("Previews need POV-Ray");
  return text;
}
const QString &TexturePreview::RenderingText() {
  static const QString text = QStringLiteral("Rendering preview...");
  return text;
}
const QString &TexturePreview::NoConfinementText() {
  static const QString text =
      QStringLiteral("No preview: file writes cannot be restricted");
  return text;
}
const QString &TexturePreview::NoPreviewText() {
  static const QString text = QStringLiteral("No preview");
  return text;
}

void TexturePreview::ShowBlock(const fs::path &library, std::string_view block,
                               std::string_view definition) {
  wantedCache_.reset();
  if (!available_) {
    ShowText(NeedsPovRayText());
    return;
  }
  const std::optional<TexturePreviewRequest> request =
      MakeTexturePreviewRequest(library, block, definition);
  const std::optional<fs::path> cache =
      request ? TexturePreviewCachePath(*request) : std::nullopt;
  if (!cache) {
    ShowText(NoPreviewText());
    return;
  }
  wantedCache_ = cache;
  if (const QImage cached = ReadPicture(*cache); !cached.isNull()) {
    ShowPicture(cached, Source::Cache);
    return;
  }
  ShowText(RenderingText());
  if (process_ && renderingCache_ == *cache)
    return;
  StartRender(*request, *cache);
}

void TexturePreview::ClearBlock() {
  wantedCache_.reset();
  ShowText(available_ ? QString() : NeedsPovRayText());
}

void TexturePreview::StartRender(const TexturePreviewRequest &request,
                                 const fs::path &cachePath) {
  StopRender();
  auto directory = std::make_shared<PrivateTemporaryDirectory>();
  const platform::SafeWriteResult scene =
      directory->Made()
          ? platform::SafeWrite(directory->Path() / kTexturePreviewSceneName,
                                TexturePreviewSceneText(request))
          : platform::SafeWriteResult{};
  // The library is someone else's code: POV-Ray gets a configuration of
  // its own that restricts its file I/O, and the kernel lets it write in
  // its directory alone (POV-Ray 3.7 itself does not hold to the
  // configuration's restrictions).
  const fs::path configuration =
      directory->Path() / kTexturePreviewConfigurationName;
  std::error_code made;
  fs::create_directories(configuration.parent_path(), made);
  const bool configured =
      scene && !made &&
      platform::SafeWrite(configuration, TexturePreviewConfiguration(request));
  if (!configured) {
    ShowText(NoPreviewText());
    emit previewShown();
    return;
  }
  const fs::path writable[] = {directory->Path()};
  auto confinement = std::make_shared<platform::WriteConfinement>(writable);
  if (!confinement->Ready()) {
    ShowText(NoConfinementText());
    setToolTip(QString::fromStdString(confinement->Error()));
    emit previewShown();
    return;
  }
  auto *process = new QProcess(this);
  const QString home = QString::fromStdString(directory->Path().string());
  process->setWorkingDirectory(home);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("POV_TEMP_DIR"), home);
  process->setProcessEnvironment(environment);
  process->setChildProcessModifier([confinement] {
    // Between fork and exec: a child that cannot be confined ends.
    if (!confinement->ApplyToThisProcess())
      _exit(126);
  });
  // POV-Ray's talk is read as it comes (a full pipe would stop it); the
  // end of it says why a render failed.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardInputFile(QProcess::nullDevice());
  output_.clear();
  connect(process, &QProcess::readyReadStandardError, this, [this, process] {
    const QByteArray bytes = process->readAllStandardError();
    if (process != process_)
      return;
    output_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (output_.size() > 2 * kKeptOutput)
      output_.erase(0, output_.size() - kKeptOutput);
  });
  QStringList arguments;
  for (const std::string &argument : TexturePreviewArguments(request))
    arguments << QString::fromStdString(argument);
  connect(process, &QProcess::finished, this,
          [this, process](int exitCode, QProcess::ExitStatus status) {
            if (process == process_)
              OnRenderEnded(status == QProcess::NormalExit && exitCode == 0);
          });
  connect(process, &QProcess::errorOccurred, this,
          [this, process](QProcess::ProcessError error) {
            if (process == process_ && error == QProcess::FailedToStart)
              OnRenderEnded(false);
          });
  process_ = process;
  directory_ = std::move(directory);
  renderingCache_ = cachePath;
  process->start(QString::fromStdString(program_), arguments);
}

// The render of a block no longer wanted ends: its process is stopped and
// goes, with its directory, once it has ended.
void TexturePreview::StopRender() {
  std::shared_ptr<PrivateTemporaryDirectory> directory = std::move(directory_);
  renderingCache_.clear();
  QProcess *process = process_;
  process_ = nullptr;
  platform::qt::AbandonProcess(process, this, std::move(directory));
}

void TexturePreview::OnRenderEnded(bool succeeded) {
  const fs::path cache = renderingCache_;
  QImage picture;
  if (succeeded && directory_) {
    const platform::SafeReadResult read =
        platform::SafeRead(directory_->Path() / kTexturePreviewImageName,
                           kTexturePreviewReadRules);
    if (read) {
      const QByteArray bytes(reinterpret_cast<const char *>(read.bytes.data()),
                             static_cast<qsizetype>(read.bytes.size()));
      picture = QImage::fromData(bytes, "PNG");
      if (!picture.isNull()) {
        std::error_code ignored;
        fs::create_directories(cache.parent_path(), ignored);
        // A cache that cannot be written only costs a render next time.
        platform::qt::SafeWrite(cache, bytes);
      }
    }
  }
  if (process_)
    output_.append(process_->readAllStandardError().toStdString());
  const std::string failure = TexturePreviewFailure(output_);
  StopRender();
  if (!wantedCache_ || *wantedCache_ != cache)
    return;
  if (picture.isNull() && !failure.empty())
    ShowText(NoPreviewText() + QStringLiteral(": ") +
             QString::fromStdString(failure));
  else if (picture.isNull())
    ShowText(NoPreviewText());
  else
    ShowPicture(picture, Source::Render);
  emit previewShown();
}

void TexturePreview::ShowText(const QString &text) {
  source_ = Source::None;
  setToolTip(text);
  setPixmap({});
  setText(text);
}

void TexturePreview::ShowPicture(const QImage &image, Source source) {
  source_ = source;
  setText({});
  setToolTip({});
  const QSize room = contentsRect().size();
  setPixmap(QPixmap::fromImage(
      image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  if (source == Source::Cache)
    emit previewShown();
}

std::unique_ptr<TexturePreviewPane>
MakeQtTexturePreviewPane(platform::Dialog &dialog, int id,
                         const RendererInfo &pov) {
  QWidget *parent = platform::qt::WidgetOf(&dialog);
  if (parent == nullptr || !dialog.HasItem(id))
    return nullptr;
  auto *widget =
      new TexturePreview(parent, PovProgram(pov), PovProgramAvailable(pov));
  const platform::Rect area = dialog.ItemRect(id);
  widget->setGeometry(area.left, area.top, area.Width(), area.Height());
  widget->show();
  return std::make_unique<QtTexturePreviewPane>(widget);
}

} // namespace tav
