/*
 * Builds the document around a World and keeps a set of export texts for each renderer. The text
 * setters and getters pick their slot by the current Renderer, so switching renderers switches
 * texts and loses none. The camera and light lists point into the World's tree, which is why
 * replacing the World empties them and leaves refilling to the caller.
 */
#include "document/scene.h"

#include "document/pov_info.h"
#include "document/profile_string.h"
#include "document/program_records.h"
#include "document/renderer_choice.h"
#include "document/renderer_description.h"
#include "document/work_space.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "scene/scene_context.h"
#include "scene/world.h"

namespace tav {
namespace {

void ReportMissing(std::string_view text) {
  platform::MessageBox(nullptr, text, platform::kAppTitle,
                       platform::MbOk | platform::MbIconStop);
}

} // namespace

Scene::Scene() : Scene(nullptr) {}

// World() dereferences world_ unchecked, so a null argument has to become an empty World here.
Scene::Scene(std::unique_ptr<tav::World> world)
    : world_(world ? std::move(world) : std::make_unique<tav::World>()) {
  for (const RendererDescription &description : RendererDescriptions()) {
    const std::size_t i = Slot(description.index);
    IncludeText[i] = description.includeText();
    HazeText[i] = description.hazeText;
    BackgroundText[i] = description.backgroundText;
  }
  // POV-Ray when it is installed (TAV.INI may name another renderer).
  if (const WorkSpace *workSpace = TheWorkSpace())
    Renderer =
        DefaultSceneRenderer(workSpace->RendererInfoFor(RendererIndex::POV));
  else
    Renderer = DefaultSceneRenderer(POVInfo(DefaultRendererDirectories()));
}

Scene::~Scene() = default;

// Keeps the array index in range: 2 stays 2, while 7 becomes 1. The setters and getters rely on
// it, since Renderer is a public field that can hold a number outside the enumerators.
std::size_t Scene::Slot(RendererIndex renderer) {
  const auto index = static_cast<std::size_t>(renderer);
  // A renderer number this program does not know (from a foreign scene
  // file) is treated as Polyray everywhere, here too.
  return index < kRendererCount
             ? index
             : static_cast<std::size_t>(RendererIndex::Polyray);
}

std::string Scene::DefaultIncludeText(RendererIndex renderer) {
  return DescriptionFor(renderer).includeText();
}

std::string_view Scene::DefaultHazeText(RendererIndex renderer) {
  return DescriptionFor(renderer).hazeText;
}

std::string_view Scene::DefaultBackgroundText(RendererIndex renderer) {
  return DescriptionFor(renderer).backgroundText;
}

// Renderer must already be the intended one, because the texts of the other renderers stay
// untouched.
void Scene::SetIncludeText(std::string_view text) {
  IncludeText[Slot(Renderer)] = CutText(text, kMaxIncludeText);
}

void Scene::SetHazeText(std::string_view text) {
  HazeText[Slot(Renderer)] = CutText(text, kMaxHazeText);
}

void Scene::SetBackgroundText(std::string_view text) {
  BackgroundText[Slot(Renderer)] = CutText(text, kMaxBackgroundText);
}

const std::string &Scene::CurrentIncludeText() const {
  return IncludeText[Slot(Renderer)];
}

const std::string &Scene::CurrentHazeText() const {
  return HazeText[Slot(Renderer)];
}

const std::string &Scene::CurrentBackgroundText() const {
  return BackgroundText[Slot(Renderer)];
}

void Scene::SetWorld(std::unique_ptr<tav::World> world) {
  if (!world)
    world = std::make_unique<tav::World>();
  // Has to be asked before the swap, while world_ still holds the old tree.
  const bool current = SceneWorld() == world_.get();
  // The lists go first, so that they hold no pointers into the old tree when it is destroyed.
  Cameras.Clear();
  Lights.Clear();
  std::swap(world_, world);
  if (current)
    SetSceneWorld(world_.get());
  // After the swap this is the old tree. It is destroyed last, once the current world has been
  // moved to the new one, so that the current world does not point at a tree being torn down.
  world.reset();
}

Camera *Scene::CameraAt(std::uint16_t index) const {
  // With two cameras, 0 and 1 are valid and 2 brings up the message. Callers still have to handle
  // the null that follows it.
  if (index >= Cameras.Count()) {
    ReportMissing("Non-existing camera requested, please contact author");
    return nullptr;
  }
  return Cameras.Get(index);
}

LIGHT *Scene::LightAt(std::uint16_t index) const {
  if (index >= Lights.Count()) {
    ReportMissing("Non-existing light requested, please contact author");
    return nullptr;
  }
  return Lights.Get(index);
}

} // namespace tav
