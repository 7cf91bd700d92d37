#pragma once

#include <optional>
#include <vector>

namespace tav {

class GROUP;
class SELECTION;
enum class ModifyPage;

// A toolbox button whose use depends on the selection: building CSG groups
// and trimmed surfaces, joining, putting into the library, moving objects in
// and out of groups, the light colour.
struct ButtonState {
  int id;
  bool enabled;
  friend bool operator==(const ButtonState &, const ButtonState &) = default;
};

// The page of the page table whose buttons are modify commands; nothing for
// the other pages.
std::optional<ModifyPage> ModifyPageOf(int page);

// Recomputed on every "Selection Changed": the page's (index in the page
// table) selection-dependent buttons, enabled or not for the selection
// (null is none) of objects under `world`. Without a selection, or with an
// empty one, every one is disabled; the create buttons never depend on it.
// The rules are those of the modify command table (app/modify_commands.h).
std::vector<ButtonState> SelectionButtonStates(int page, SELECTION *selection,
                                               const GROUP *world,
                                               bool libraryLoaded);

} // namespace tav
