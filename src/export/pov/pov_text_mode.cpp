#include "export/pov/pov_text_mode.h"

#include <ostream>

#include "export/pov_support.h"

namespace tav {
namespace {

constexpr long kClassic = 1;
constexpr long kClip = 2;

// The stream's slot for the mode bits; 0 on every new stream.
int Slot() {
  static const int slot = std::ios_base::xalloc();
  return slot;
}

long &Bits(std::ostream &out) { return out.iword(Slot()); }

} // namespace

ScopedPovLanguage::ScopedPovLanguage(std::ostream &out,
                                     const PovLanguage &language)
    : out_(out), previous_(Bits(out)) {
  Bits(out_) =
      language.Classic() ? previous_ | kClassic : previous_ & ~kClassic;
}

ScopedPovLanguage::~ScopedPovLanguage() { Bits(out_) = previous_; }

ScopedPovClip::ScopedPovClip(std::ostream &out)
    : out_(out), previous_(Bits(out)) {
  Bits(out_) = previous_ | kClip;
}

ScopedPovClip::~ScopedPovClip() { Bits(out_) = previous_; }

bool ClassicPovText(std::ostream &out) { return (Bits(out) & kClassic) != 0; }

bool InPovClip(std::ostream &out) { return (Bits(out) & kClip) != 0; }

} // namespace tav
