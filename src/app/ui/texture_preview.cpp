#include "app/ui/texture_preview.h"

#include <QImage>
#include <QProcess>

#include <system_error>

#include "export/private_temporary_file.h"
#include "platform/qt/abandon_process.h"
#include "platform/qt/qt_safe_write.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_window.h"
#include "platform/safe_read.h"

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
  if (!scene) {
    ShowText(NoPreviewText());
    emit previewShown();
    return;
  }
  auto *process = new QProcess(this);
  process->setWorkingDirectory(
      QString::fromStdString(directory->Path().string()));
  // Nobody reads POV-Ray's talk; a full pipe would stop it.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->setStandardInputFile(QProcess::nullDevice());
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
  StopRender();
  if (!wantedCache_ || *wantedCache_ != cache)
    return;
  if (picture.isNull())
    ShowText(NoPreviewText());
  else
    ShowPicture(picture, Source::Render);
  emit previewShown();
}

void TexturePreview::ShowText(const QString &text) {
  source_ = Source::None;
  setPixmap({});
  setText(text);
}

void TexturePreview::ShowPicture(const QImage &image, Source source) {
  source_ = source;
  setText({});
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
