// The Vivid scene file: a header of comments and the objects' headers. Vivid
// gets no background, haze, camera or command line options.

#include <ostream>

#include "document/scene.h"
#include "export/object_writers.h"
#include "export/scene_export.h"
#include "export/scene_header.h"
#include "export/vivid/vivid_scene.h"
#include "export/vivid/vivid_writers.h"
#include "scene/world.h"

namespace tav {

void WriteVividScene(std::ostream &out, Scene &scene) {
  out << "// Vivid data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << TextFor(scene.IncludeText, RendererIndex::Vivid) << '\n';
  WriteWorldComments(out, scene);
  VividWriters().Write(out, scene.World(), {});
}

} // namespace tav
