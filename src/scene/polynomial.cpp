#include "scene/polynomial.h"

namespace tav {

Polynomial::Polynomial(std::string_view definitionName) {
  SetDefinitionName(definitionName);
  RepresentationUse = kUseSpeedBrep;
  UpdateSpeedBrep();
}

Polynomial::Polynomial(const Polynomial &other)
    : HAS_TEXTURE(other), SOLID_W_IMP_SURF(other), rootSolver(other.rootSolver),
      uSteps(other.uSteps), vSteps(other.vSteps), wSteps(other.wSteps),
      definitionName_(other.definitionName_) {
  UpdateSpeedBrep();
}

void Polynomial::SetDefinitionName(std::string_view name) {
  definitionName_.assign(name.substr(0, kMaxDefinitionNameLength));
}

} // namespace tav
