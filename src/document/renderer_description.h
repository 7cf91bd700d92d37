#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "document/renderer_index.h"

namespace tav {

class RendererInfo;
struct RendererDirectoryDefaults;

// One renderer as the document knows it: its names, its scene files, its
// executable, the include files its text blocks come from, the texts of a
// new scene and the description of its installation. How its scene text and
// command line are written is the export's renderer dialect.
struct RendererDescription {
  RendererIndex index;
  // The renderer's name in messages and in the scene summary.
  std::string_view name;
  // Its section and key prefix in TAV.INI, and the name the wire notice
  // gives.
  std::string_view iniName;
  // The names the command line and TAV.INI accept for it (besides its
  // index), ignoring case; the first is the one the usage shows.
  std::span<const std::string_view> commandNames;
  // The extension of its scene files, without the dot.
  std::string_view extension;
  // The executable name before TAV.INI is read.
  std::string_view executable;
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
};

// Every renderer, in index order: 0 POV-Ray, 1 Polyray, 2 Vivid, 3 Rayce.
std::span<const RendererDescription, kRendererCount> RendererDescriptions();

// The renderer of the index; null for a number no renderer has.
const RendererDescription *FindDescription(RendererIndex index);

// The same, with every other number taken as Polyray, as the renderer
// descriptions are chosen.
const RendererDescription &DescriptionFor(RendererIndex index);

// The renderer the text names (one of its command names or its index);
// null when it names none.
const RendererDescription *DescriptionNamed(std::string_view text);

// The first command name of every renderer, joined by '|' ("pov|polyray|
// vivid|rayce"), as the usage shows them.
std::string RendererChoices();

} // namespace tav
