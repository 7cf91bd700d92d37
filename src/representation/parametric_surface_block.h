#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "representation/eval_info.h"
#include "representation/info_block.h"
#include "representation/parametric_surface_info.h"

namespace tav {

class B_REP;
class GridSurface;

// Fills a freshly made evaluated container (an EdgeContainer or a
// PolyhedralContainer) with the evaluated CSG display of the piece.
using EvaluatedFill = std::function<void(B_REP &container)>;

// The evaluation block of every parametric solid and surface: which
// representation to show and the parameter lists it is built from.
class ParametricSurfaceBlock : public InfoBlock {
public:
  const ParametricSurfaceBlock *AsParametricSurfaceBlock() const override {
    return this;
  }

  static constexpr std::int16_t kSquareMesh = 0;
  static constexpr std::int16_t kIsoEdges = 1;
  static constexpr std::int16_t kPolyhedral = 2;

  std::int16_t representation = kIsoEdges;
  ParametricSurfaceInfo squareMesh;  // modes 0 and 2
  IsoParametricSurfaceInfo isoEdges; // mode 1

  // The representation type the current mode builds: 100, 400 or 500. A
  // mode other than 0, 1 or 2 (a damaged scene file) counts as 1.
  std::int16_t RepresentationType() const;

  // The type a full build makes for these settings: RepresentationType()
  // unless evaluated, then 520 (evaluatedMode 0) or 401 (evaluatedMode 1).
  std::int16_t ExpectedType(const EvalInfo &eval) const;

  // Makes rep the type of the current mode (creating it, or replacing one of
  // another type), then refreshes it from the object with the current lists
  // and, unless the object's HasFreeLcs answers true, transforms it by the
  // object's Lcs. A representation of the right type is refreshed in place,
  // not reallocated as an object.
  void BuildRepresentation(std::unique_ptr<B_REP> &rep,
                           const GridSurface &object) const;

  // The evaluated CSG display: an existing representation stays unchanged;
  // otherwise a PolyhedralContainer (evaluatedMode 0) or an EdgeContainer
  // (evaluatedMode 1) is made and handed to fill (which may be empty: the
  // container then stays empty).
  void BuildEvaluatedRepresentation(std::unique_ptr<B_REP> &rep,
                                    const EvalInfo &eval,
                                    const EvaluatedFill &fill = {}) const;

  // The full build as the object runs it: the evaluated display when
  // eval.evaluated is 1, else BuildRepresentation.
  void BuildObjectRepresentation(std::unique_ptr<B_REP> &rep,
                                 const GridSurface &object,
                                 const EvalInfo &eval,
                                 const EvaluatedFill &fill = {}) const;

  // After a change of the object (called only when it has a
  // representation): keeps rep untouched when its type is ExpectedType(eval),
  // otherwise deletes it and runs the full build. An empty rep is built.
  void UpdateRepresentation(std::unique_ptr<B_REP> &rep,
                            const GridSurface &object, const EvalInfo &eval,
                            const EvaluatedFill &fill = {}) const;
};

} // namespace tav
