#pragma once

#include <cstdint>

namespace tav {

// The vertices the objects of one scene file may build for their displays
// when they are read: the reader refuses a file that asks for more (a few
// bytes could otherwise ask for gigabytes), so the writer refuses to save a
// scene that would. Every display the editor's dialogs set up for an object
// stays far below them.
class DisplayBudget {
public:
  static constexpr std::uint64_t kMaxObject = std::uint64_t{1} << 20;
  static constexpr std::uint64_t kMaxFile = std::uint64_t{1} << 23;

  enum class Charge { kFits, kObjectTooLarge, kFileTooLarge };

  // Takes the display of one object from the budget when it fits.
  Charge Take(std::uint64_t vertices) {
    if (vertices > kMaxObject)
      return Charge::kObjectTooLarge;
    if (vertices > kMaxFile - charged_)
      return Charge::kFileTooLarge;
    charged_ += vertices;
    return Charge::kFits;
  }

private:
  std::uint64_t charged_ = 0;
};

} // namespace tav
