#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/safe_write.h"
#include "platform/window.h"
#include "views/print_view.h"

namespace tav {

class BASE3D;
class ObjectSelection;
class Viewport;

// The question before a metafile export: only with selected objects, "Export
// only selected objects ?" titled "To Windows MetaFile" (Yes, No, Cancel).
DrawingScope AskMetafileScope(platform::WindowHandle owner,
                              const ObjectSelection *selection);

// The file name the save dialog proposes: the scene's name with its
// extension replaced by "wmf" (".wmf" appended to a name without a dot);
// "error.wmf" for a name longer than 13 characters or one without a dot of
// 9 or more.
std::string ProposedMetafileName(std::string_view sceneFileName);

// Writes the objects under root (the grid first when asked for) into a
// Windows metafile: mode draw, pen width 1, the export detail, in view
// coordinates with y downward centred on (0, 0), through the safe write.
platform::SafeWriteResult ExportMetafile(Viewport &view, BASE3D &root,
                                         const std::filesystem::path &fileName,
                                         bool drawGrid);

} // namespace tav
