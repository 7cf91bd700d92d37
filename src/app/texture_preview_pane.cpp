#include "app/texture_preview_pane.h"

#include <utility>

namespace tav {
namespace {

TexturePreviewPaneFactory &CurrentFactory() {
  static TexturePreviewPaneFactory factory;
  return factory;
}

} // namespace

TexturePreviewPaneFactory
SetTexturePreviewPaneFactory(TexturePreviewPaneFactory factory) {
  std::swap(CurrentFactory(), factory);
  return factory;
}

std::unique_ptr<TexturePreviewPane>
MakeTexturePreviewPane(platform::Dialog &dialog, int id,
                       const RendererInfo &pov) {
  return CurrentFactory() ? CurrentFactory()(dialog, id, pov) : nullptr;
}

ScopedTexturePreviewPaneFactory::ScopedTexturePreviewPaneFactory(
    TexturePreviewPaneFactory factory)
    : previous_(SetTexturePreviewPaneFactory(std::move(factory))) {}

ScopedTexturePreviewPaneFactory::~ScopedTexturePreviewPaneFactory() {
  SetTexturePreviewPaneFactory(std::move(previous_));
}

} // namespace tav
