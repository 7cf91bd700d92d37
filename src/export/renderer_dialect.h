#pragma once

#include <iosfwd>
#include <span>
#include <string_view>
#include <vector>

#include "document/renderer_index.h"

namespace tav {

class CommandBuilder;
class ObjectWriters;
class RendererInfo;
class Scene;
struct RenderSettings;

// One renderer as the export sees it: the filter of its scene files, the
// writer of its scene text, its object writer tables and the builder of its
// command line. Its names, directories and the texts of a new scene are its
// description (document/renderer_description.h), on the same index. Each
// dialect's code lives in its own folder (pov/, polyray/, vivid/, rayce/).
struct RendererDialect {
  RendererIndex index;
  // The text of the export dialog's filter for its scene files.
  std::string_view fileFilter;
  // What stands for a shape the renderer cannot be given.
  std::string_view defaultShapeComment;

  // The whole scene file: the header, then the World's objects.
  void (*writeScene)(std::ostream &out, Scene &scene);
  // The writer table of the objects written to the stream (POV-Ray's
  // follows the stream's language), and every table of the dialect.
  const ObjectWriters &(*objectWriters)(std::ostream &out);
  std::vector<const ObjectWriters *> (*writerTables)();
  // Whether the command line names the scene file with "-i".
  bool inputOption;
  // The options after the image name; null when there are none.
  void (*addRenderOptions)(CommandBuilder &command,
                           const RenderSettings &settings);
  // Whether its command line takes the render method, shading and depth of
  // the quality dialog (whose groups are disabled for the others).
  bool qualityOptions;
  // Makes what the renderer needs beside an exported scene file; null when
  // it needs nothing. False when something could not be made.
  bool (*prepareDirectories)(const RendererInfo &info);
};

// Every renderer, in index order: 0 POV-Ray, 1 Polyray, 2 Vivid, 3 Rayce.
std::span<const RendererDialect, kRendererCount> RendererDialects();

// The renderer of the index; null for a number no renderer has.
const RendererDialect *FindDialect(RendererIndex index);

// The same, with every other number taken as Polyray, as the renderer
// descriptions are chosen.
const RendererDialect &DialectFor(RendererIndex index);

} // namespace tav
