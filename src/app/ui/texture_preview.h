#pragma once

#include <QLabel>
#include <QPointer>
#include <QProcess>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/texture_preview_pane.h"
#include "export/texture_preview_scene.h"

namespace tav {

class PrivateTemporaryDirectory;

// The picture of one POV-Ray texture: a sphere with it on a checkered
// floor, taken from the cache when it is there and otherwise rendered by
// POV-Ray in the background (a newer request stops the older render) and
// then kept in the cache. Without POV-Ray, or for a block that cannot be
// shown, it says so in words.
class TexturePreview : public QLabel {
  Q_OBJECT

public:
  enum class Source { None, Cache, Render };

  // program: POV-Ray's executable; available: whether it is there.
  TexturePreview(QWidget *parent, std::string program, bool available);
  ~TexturePreview() override;

  void ShowBlock(const std::filesystem::path &library, std::string_view block,
                 std::string_view definition);
  void ClearBlock();

  // Where the shown picture came from; None while text is shown.
  Source PictureSource() const { return source_; }
  bool Rendering() const { return process_ != nullptr; }

  static const QString &NeedsPovRayText();
  static const QString &RenderingText();
  // Before ": " and POV-Ray's message when it says why it failed.
  static const QString &NoPreviewText();
  // The kernel cannot keep the render's writes in its own directory.
  static const QString &NoConfinementText();

signals:
  // The wanted block's picture or the reason why there is none is shown.
  void previewShown();

private:
  void StartRender(const TexturePreviewRequest &request,
                   const std::filesystem::path &cachePath);
  void StopRender();
  void OnRenderEnded(bool succeeded);
  void ShowText(const QString &text);
  void ShowPicture(const QImage &image, Source source);

  std::string program_;
  bool available_;
  // The block asked for last and where its picture is cached.
  std::optional<std::filesystem::path> wantedCache_;
  // The render in progress, its directory and where its picture goes.
  QPointer<QProcess> process_;
  std::shared_ptr<PrivateTemporaryDirectory> directory_;
  std::filesystem::path renderingCache_;
  // The end of what the render in progress said on its error output.
  static constexpr std::size_t kKeptOutput = 16 * 1024;
  std::string output_;
  Source source_ = Source::None;
};

// The factory the text-block editor makes its preview with.
std::unique_ptr<TexturePreviewPane>
MakeQtTexturePreviewPane(platform::Dialog &dialog, int id,
                         const RendererInfo &pov);

} // namespace tav
