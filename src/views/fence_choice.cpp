#include "views/fence_choice.h"

#include <utility>

namespace tav {
namespace {

std::function<bool()> &Source() {
  static std::function<bool()> source;
  return source;
}

} // namespace

void SetCrossingFenceSource(std::function<bool()> source) {
  Source() = std::move(source);
}

bool CrossingFenceWanted() { return !Source() || Source()(); }

} // namespace tav
