#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "representation/grid_surface.h"
#include "representation/parametric_surface_block.h"
#include "scene/surface_prim.h"

namespace tav {

class B_REP;

// A surface that is a parametric patch over u, v in [0, 1]: its block
// chooses a square mesh, isoparametric edges or a polyhedral surface and
// holds the parameter lists they are built from. Only these surfaces can be
// trimmed by a solid.
class SURFACE_W_PAR_SURF : public SURFACE_PRIM {
public:
  SURFACE_W_PAR_SURF *AsParametricSurface() override { return this; }

  ParametricSurfaceBlock *GetBlock() override { return &block; }
  const ParametricSurfaceBlock &Block() const { return block; }
  // Copies the settings and all four lists of a parametric block; a block of
  // another kind is ignored.
  void SetBlock(const InfoBlock &other) override;
  void SetBlock(const ParametricSurfaceBlock &other);

  // Creates or refreshes the representation the block's mode asks for, or,
  // while the surface is the piece of an evaluated trimmed surface, keeps the
  // evaluated container it has (a missing one is made anew).
  void BuildRepresentation() override;
  // Keeps a representation of the type the current settings build; any
  // other is replaced. Nothing happens without a representation.
  void UpdateRepresentation() override;

protected:
  SURFACE_W_PAR_SURF() = default;
  SURFACE_W_PAR_SURF(const SURFACE_W_PAR_SURF &other) = default;

  const ParametricSurfaceBlock *TriangleBlock() const override {
    return &block;
  }

  // Isoparametric edges; a square mesh of meshCount x meshCount evenly
  // spaced values; edges at the given values (the same in u and v) with
  // steps sample points each way.
  void SetDefaultSettings(std::size_t meshCount, std::vector<float> isoValues,
                          std::uint16_t steps);

  // Fills a new evaluated container with the surface's share of its trimmed
  // surface.
  void FillEvaluatedDisplay(B_REP &container);

  ParametricSurfaceBlock block;
};

} // namespace tav
