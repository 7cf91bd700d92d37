#pragma once

#include <iosfwd>

namespace tav {

class Scene;

// The Vivid scene file: a header of comments, then the World's objects.
// Vivid's command line takes no options.
void WriteVividScene(std::ostream &out, Scene &scene);

} // namespace tav
