/*
 * Supplies empty defaults for the evaluation operations and resolves texture names, either against
 * a name handed down by the caller or by climbing the parents.
 */
#include "scene/has_texture.h"

#include "scene/group.h"

namespace tav {

void HAS_TEXTURE::Evaluate(TriangleCollection &) {}

void HAS_TEXTURE::EvaluateGrid(std::span<Vector3>, std::span<const float>,
                               std::span<const float>) const {}

void HAS_TEXTURE::SetBlock(const InfoBlock &) {}

void HAS_TEXTURE::SetEvalMode(std::int16_t) {}

void HAS_TEXTURE::SetEvalFlag(std::uint8_t) {}

std::string_view
HAS_TEXTURE::EffectiveTexture(std::string_view inherited) const {
  return texture_.IsEmpty() ? inherited : texture_.Name();
}

std::string_view HAS_TEXTURE::TextureInEffect() const {
  // At the root an unnamed object returns its own empty name, ending the climb.
  if (!texture_.IsEmpty() || Parent == nullptr)
    return texture_.Name();
  return Parent->TextureInEffect();
}

} // namespace tav
