#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "document/renderer_index.h"
#include "export/export_notes.h"
#include "export/pov_support.h"
#include "platform/file_dialog.h"
#include "platform/window.h"

namespace tav {

class RendererInfo;
class RendererTable;
class Scene;

// The scene as one renderer's scene file: a header (comment, include text,
// globals, the chosen camera) and then the objects of the World. Each
// renderer's header writer is in its folder (pov/pov_scene.h, ...).

// The name with everything after its first '.' replaced by the extension,
// or ".extension" appended when it has no '.'. Scene names are kept to what
// a DOS file name holds: false (dest unchanged) for an empty name, a name
// of more than 13 characters, or one of 9 or more without a '.'.
bool ChangeExtension(std::string &dest, std::string_view name,
                     std::string_view extension);

// The same without the length limits, for names the system itself
// chooses: a final extension is replaced, a name without one gets it.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// The save dialog of the export. path holds the proposed name and receives
// the chosen path, title the chosen name without path. It opens in the
// scenes directory of the renderer with the filter of the extension (an
// unknown extension keeps the filter of the previous use). False when the
// user cancelled.
bool ExportFileDialog(platform::WindowHandle owner, std::string &path,
                      std::string &title, std::string_view extension,
                      const RendererInfo &renderer);

// The whole file for the renderer (the POV-Ray language from TAV.INI); a
// renderer number outside 0 .. 3 writes nothing. The notes tell what the
// text had to leave out or change.
ExportNotes WriteSceneText(std::ostream &out, Scene &scene,
                           RendererIndex renderer);

// The notes of an export, if any, in a message box on the main window.
void ShowExportNotes(const ExportNotes &notes);

// What the renderer needs beside an exported scene file, made in its
// directories; true when it needs nothing.
bool PrepareRendererDirectories(RendererIndex renderer,
                                const RendererInfo &info);

// The Export command: the file dialog, then the scene for its renderer
// into the chosen file (text with CRLF line ends), then the export notes.
// title receives the chosen name without path, writtenPath (when given) the
// whole path. False when the user cancelled or the file could not be
// written ("Could not write this file: <path>" and the reason; an existing
// file stays as it was).
bool ExportScene(Scene &scene, RendererTable &renderers, std::string &title,
                 std::string *writtenPath = nullptr);
// The same for the program's scene and renderer descriptions.
bool ExportScene(std::string &title);

} // namespace tav
