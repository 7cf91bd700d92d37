#pragma once

#include <span>
#include <vector>

#include "geometry/angles.h"
#include "representation/grid_surface.h"
#include "representation/parametric_surface_block.h"
#include "scene/solid_prim.h"

namespace tav {

class B_REP;

// A primitive whose surface is a parametric patch over u, v in [0, 1]: its
// block chooses a square mesh, isoparametric edges or a polyhedral surface
// and holds the parameter lists they are built from.
class SOLID_W_PAR_SURF : public SOLID_PRIM {
public:
  ParametricSurfaceBlock *GetBlock() override { return &block; }
  const ParametricSurfaceBlock &Block() const { return block; }
  // Copies the settings and all four lists of a parametric block; a block of
  // another kind is ignored.
  void SetBlock(const InfoBlock &other) override;
  void SetBlock(const ParametricSurfaceBlock &other);

  // Creates or refreshes the representation the block's mode asks for, or,
  // while the primitive is a piece of an evaluated CSG group, keeps the
  // evaluated container it has (a missing one is made anew).
  void BuildRepresentation() override;
  // Keeps a representation of the type the current settings build; any
  // other is replaced. Nothing happens without a representation.
  void UpdateRepresentation() override;

protected:
  SOLID_W_PAR_SURF() = default;
  SOLID_W_PAR_SURF(const SOLID_W_PAR_SURF &other)
      : HAS_TEXTURE(other), SOLID_PRIM(other), block(other.block) {}

  const ParametricSurfaceBlock *TriangleBlock() const override {
    return &block;
  }

  // The default lists of the canonical shapes: a square mesh of meshU x
  // meshV evenly spaced values, isoparametric edges at the given values with
  // the given sample counts.
  void SetDefaultSettings(std::size_t meshU, std::size_t meshV,
                          std::vector<float> isoU, std::vector<float> isoV,
                          std::uint16_t uSteps, std::uint16_t vSteps);

  // Fills a new evaluated container with the piece's share of its CSG
  // group's surface.
  void FillEvaluatedDisplay(B_REP &container);

  // The parameter angle 2 pi t as a float, as every rotational shape uses it.
  static float FullTurn(float t) {
    return static_cast<float>(t * kTruncatedTwoPi);
  }

  ParametricSurfaceBlock block;
};

} // namespace tav
