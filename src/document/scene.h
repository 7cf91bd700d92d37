#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "document/render_settings.h"
#include "document/renderer_index.h"
#include "geometry/dyn_array.h"

namespace tav {

class Camera;
class LIGHT;
class SceneReader;
class SceneWriter;
class World;

// The document: the object tree with its camera and light lists, the texts
// written at the top of an exported file for each renderer, the render
// settings and the chosen renderer. New and Open replace it whole.
class Scene {
public:
  // The longest texts the scene file keeps.
  static constexpr std::size_t kMaxIncludeText = 4095;
  static constexpr std::size_t kMaxHazeText = 255;
  static constexpr std::size_t kMaxBackgroundText = 255;

  static constexpr std::string_view kUnnamedFileName = "UNNAMED.TAV";

  // A new scene: an empty World and the default texts and settings.
  Scene();
  // A scene around a world read elsewhere (a scene file); a null world is
  // replaced by an empty one.
  explicit Scene(std::unique_ptr<tav::World> world);
  // A scene read from a scene file (src/persistence): a file without the
  // signature gives a new scene; at damage the parts read before it are
  // kept. The camera and light lists stay empty for the caller to rebuild.
  explicit Scene(SceneReader &in);
  ~Scene();
  Scene(const Scene &) = delete;
  Scene &operator=(const Scene &) = delete;

  // The default texts of a new scene, per renderer. POV-Ray's includes the
  // renderer's colours and textures and TAV's own include file (by its
  // installed path), so that the world's "shiny_red" is declared.
  static std::string DefaultIncludeText(RendererIndex renderer);
  static std::string_view DefaultHazeText(RendererIndex renderer);
  static std::string_view DefaultBackgroundText(RendererIndex renderer);

  // Copy the text into the slot of the current Renderer, cut to what the
  // scene file keeps.
  void SetIncludeText(std::string_view text);
  void SetHazeText(std::string_view text);
  void SetBackgroundText(std::string_view text);

  // The texts of the current renderer.
  const std::string &CurrentIncludeText() const;
  const std::string &CurrentHazeText() const;
  const std::string &CurrentBackgroundText() const;

  tav::World &World() { return *world_; }
  const tav::World &World() const { return *world_; }
  // Replaces the tree (the old one is destroyed); when the old world was the
  // objects' current world, the new one takes its place. A null world is
  // replaced by an empty one.
  void SetWorld(std::unique_ptr<tav::World> world);

  // The camera or light at the index, or null after telling the user that
  // something asked for one that does not exist.
  Camera *CameraAt(std::uint16_t index) const;
  LIGHT *LightAt(std::uint16_t index) const;

  // The scene file: the settings, then the World's record.
  void Write(SceneWriter &out) const;

  std::string FileName{kUnnamedFileName}; // without path
  // Index into Cameras of the camera that export and rendering use.
  std::uint16_t ExportCamera = 0;
  std::array<std::string, kRendererCount> IncludeText;
  bool UseHaze = false;
  std::array<std::string, kRendererCount> HazeText;
  std::array<std::string, kRendererCount> BackgroundText;
  tav::RenderSettings RenderSettings;
  // Used by export, rendering, the include files and the libraries.
  RendererIndex Renderer = RendererIndex::Polyray;
  // The cameras and lights of the tree; they point into it and own nothing.
  DynArray<Camera *> Cameras;
  DynArray<LIGHT *> Lights;

private:
  static std::size_t Slot(RendererIndex renderer);

  std::unique_ptr<tav::World> world_;
};

} // namespace tav
