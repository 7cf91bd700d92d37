#pragma once

#include <iosfwd>

namespace tav {

struct PovLanguage;

// How the POV-Ray objects written to a stream are put: the language of the
// file's header, and whether they are written as a clipping shape. The
// scene writer and the clipping writer set them for what they write; a
// stream without them gets the POV-Ray 3.7 text of visible, textured
// objects.

// The objects follow the language: versions before 3 get the classic text
// of every object, later ones the 3.7 text.
class ScopedPovLanguage {
public:
  ScopedPovLanguage(std::ostream &out, const PovLanguage &language);
  ~ScopedPovLanguage();
  ScopedPovLanguage(const ScopedPovLanguage &) = delete;
  ScopedPovLanguage &operator=(const ScopedPovLanguage &) = delete;

private:
  std::ostream &out_;
  long previous_;
};

// The objects shape what clips a surface: POV-Ray refuses textures there,
// and a hidden solid trims its surface as in the views.
class ScopedPovClip {
public:
  explicit ScopedPovClip(std::ostream &out);
  ~ScopedPovClip();
  ScopedPovClip(const ScopedPovClip &) = delete;
  ScopedPovClip &operator=(const ScopedPovClip &) = delete;

private:
  std::ostream &out_;
  long previous_;
};

bool ClassicPovText(std::ostream &out);
bool InPovClip(std::ostream &out);

} // namespace tav
