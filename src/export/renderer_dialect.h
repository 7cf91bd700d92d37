#pragma once

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/renderer_index.h"

namespace tav {

class CommandBuilder;
class ObjectWriters;
class RendererInfo;
class Scene;
struct RenderSettings;
struct RendererDirectoryDefaults;

// One renderer as the rest of the program sees it: its names, its scene
// files, the description of its installation, the writer of its scene text,
// its object writer tables and the builder of its command line. Each
// dialect's code lives in its own folder (pov/, polyray/, vivid/, rayce/).
struct RendererDialect {
  RendererIndex index;
  // The renderer's name in messages and in the scene summary.
  std::string_view name;
  // Its section and key prefix in TAV.INI, and the name the wire notice
  // gives.
  std::string_view iniName;
  // The names the command line and TAV.INI accept for it (besides its
  // index), ignoring case; the first is the one the usage shows.
  std::span<const std::string_view> commandNames;
  // The extension of its scene files, without the dot, and the text of the
  // export dialog's filter for them.
  std::string_view extension;
  std::string_view fileFilter;
  // The executable name before TAV.INI is read.
  std::string_view executable;
  // What stands for a shape the renderer cannot be given.
  std::string_view defaultShapeComment;
  // The extensions of the include files that hold its textures and its
  // polynomial shapes.
  std::span<const std::string_view> textureFiles;
  std::span<const std::string_view> shapeFiles;
  // The texts of a new scene: include lines, haze and background.
  std::string (*includeText)();
  std::string_view hazeText;
  std::string_view backgroundText;

  // The description of its installation, with the directory defaults.
  std::unique_ptr<RendererInfo> (*makeInfo)(const RendererDirectoryDefaults &);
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

// The renderer the text names (one of its command names or its index);
// null when it names none.
const RendererDialect *DialectNamed(std::string_view text);

// The first command name of every renderer, joined by '|' ("pov|polyray|
// vivid|rayce"), as the usage shows them.
std::string RendererChoices();

} // namespace tav
