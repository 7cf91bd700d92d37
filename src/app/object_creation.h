#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/toolbox_buttons.h"
#include "app/toolbox_page_table.h"
#include "document/text_block_category.h"
#include "geometry/vector3.h"
#include "platform/file_dialog.h"
#include "platform/window.h"

namespace tav {

class REAL_OBJECT;

// What some create commands ask for once their point is picked: a text
// block from the editor, an image file for a height field, the object chosen
// in the group page's library list. A missing answer (empty name, nothing
// chosen) makes no object.
struct CreationSources {
  std::function<std::string(TextBlockCategory)> chooseTextBlock;
  std::function<std::optional<platform::FileDialogResult>()> chooseImageFile;
  std::function<REAL_OBJECT *()> chosenLibraryObject;
};

// How a new object reaches the picked point: moved by it (its local origin
// lands there), moved to it (its location lands there), or built there.
enum class Placement { MoveBy, MoveTo, BuiltAtPoint };

// One create command of a toolbox page: the button (or list) that starts it,
// the prompt shown while it waits for points, what it builds at a point, the
// size it is scaled to and how it is placed.
struct CreateCommand {
  PageKind page;
  int id;
  unsigned prompt;
  std::unique_ptr<REAL_OBJECT> (*build)(const Vector3 &point,
                                        const CreationSources &sources);
  std::optional<Vector3> scale;
  Placement placement;
};

// Every create command, by page.
std::span<const CreateCommand> CreateCommands();
// The command of the page with this id; null when the page has none.
const CreateCommand *FindCreateCommand(PageKind page, int id);

// The next clicks in a parallel view pick points for the command of
// `requester`: the prompt and the create mode go to the message bar. The
// mode stays until another command changes it.
void StartPointPick(platform::WindowHandle requester, int command,
                    unsigned prompt, platform::MessageTarget *messageBar);

// The object the command makes at the point, sized and placed but not yet
// linked; null when nothing results.
std::unique_ptr<REAL_OBJECT> BuildObjectAt(const CreateCommand &command,
                                           const Vector3 &point,
                                           const CreationSources &sources);

// What a picked point does: the object is built, linked under the scene's
// world, drawn in the four views and, for cameras and lights, the scene's
// lists are rebuilt. Returns the new object, or null when nothing resulted
// (nothing changes then), also for the point a click gives when its ray runs
// along the working plane.
REAL_OBJECT *MakeObjectAt(const CreateCommand &command, const Vector3 &point,
                          const CreationSources &sources);

} // namespace tav
