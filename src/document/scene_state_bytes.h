#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

class Scene;

// The bytes of a state of the scene (SceneBytesKind::kState): a scene file
// that LoadScene reads back as the scene, equal for equal scenes whatever
// the objects have computed meanwhile. Nothing, with the reason in refusal,
// when the scene could not be brought back from them.
//
// The undo history keeps its states in this form. It is declared here, where
// the history needs it, and defined by the scene file writer
// (persistence/scene_file.cpp), so that every program that records changes
// keeps them as real scene files and one without the writer fails to link.
std::optional<std::vector<std::uint8_t>> SceneStateBytes(const Scene &scene,
                                                         std::string &refusal);

} // namespace tav
