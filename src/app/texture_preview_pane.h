#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/dialog.h"

namespace tav {

class RendererInfo;

// The picture of a texture that the text-block editor shows beside its
// lists, for POV-Ray's textures: the windows make it in place of a control
// of the dialog; it renders in the background and never holds the dialog
// up. Without POV-Ray it says that previews need it.
class TexturePreviewPane {
public:
  virtual ~TexturePreviewPane() = default;
  // The block of the library file, with its text (which tells what it
  // declares).
  virtual void Show(const std::filesystem::path &library,
                    std::string_view block, std::string_view definition) = 0;
  // No block is chosen.
  virtual void Clear() = 0;
};

// Makes the pane over the control `id` of the dialog, rendering with the
// POV-Ray of the description; null when the windows offer none.
using TexturePreviewPaneFactory =
    std::function<std::unique_ptr<TexturePreviewPane>(
        platform::Dialog &dialog, int id, const RendererInfo &pov)>;

// Installs the factory and returns the previous one.
TexturePreviewPaneFactory
SetTexturePreviewPaneFactory(TexturePreviewPaneFactory factory);

std::unique_ptr<TexturePreviewPane>
MakeTexturePreviewPane(platform::Dialog &dialog, int id,
                       const RendererInfo &pov);

// The factory for its lifetime; the previous one comes back afterwards.
class ScopedTexturePreviewPaneFactory {
public:
  explicit ScopedTexturePreviewPaneFactory(TexturePreviewPaneFactory factory);
  ~ScopedTexturePreviewPaneFactory();
  ScopedTexturePreviewPaneFactory(const ScopedTexturePreviewPaneFactory &) =
      delete;
  ScopedTexturePreviewPaneFactory &
  operator=(const ScopedTexturePreviewPaneFactory &) = delete;

private:
  TexturePreviewPaneFactory previous_;
};

} // namespace tav
