#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "scene/real_object.h"
#include "scene/texture.h"

namespace tav {

class InfoBlock;
struct TriangleCollection;

// A scene object with a texture and the evaluation operations of textured
// shapes. Solids and groups derive from it virtually, so that a CSG node,
// which is both, holds one textured object part.
class HAS_TEXTURE : public REAL_OBJECT {
public:
  HAS_TEXTURE *AsHasTexture() override { return this; }
  // The REAL_OBJECT part, then the texture name.
  void Write(SceneWriter &out) const override;

  // Adds the object's triangles to the hidden-surface picture.
  virtual void Evaluate(TriangleCollection &collection);
  // A class constant telling the evaluated CSG display which parameter lines
  // of the piece are straight; 0 for objects that are no piece.
  virtual std::int16_t PieceKind() const { return 0; }
  // Writes the surface points of a grid of parameter values: the point of u
  // value i and v value j at index i x vValues.size() + j.
  virtual void EvaluateGrid(std::span<Vector3> points,
                            std::span<const float> uValues,
                            std::span<const float> vValues) const;
  virtual InfoBlock *GetBlock() { return nullptr; }
  virtual void SetBlock(const InfoBlock &block);
  virtual void SetEvalMode(std::int16_t mode);
  // 1: the object is shown as a piece of an evaluated CSG group; 0: on its
  // own.
  virtual void SetEvalFlag(std::uint8_t flag);

  const Texture &GetTexture() const { return texture_; }
  void SetTexture(std::string_view name) { texture_.SetName(name); }
  // The object's own texture name when it has one, else the inherited name.
  std::string_view EffectiveTexture(std::string_view inherited) const;
  // The texture in effect in the tree: the own name, else the one in effect
  // for the parent group.
  std::string_view TextureInEffect() const;

protected:
  HAS_TEXTURE() = default;
  HAS_TEXTURE(const HAS_TEXTURE &other) = default;

  // The REAL_OBJECT part and the texture name from the scene file.
  void ReadTextured(SceneReader &in);

private:
  Texture texture_;
};

} // namespace tav
