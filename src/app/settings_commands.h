#pragma once

namespace tav {

class MainWindowHost;

// The Settings menu commands whose dialogs change what the views show.

// "Grid and Snap size...": the dialog; once it stored, the views are
// painted anew with the new grid.
void GridAndSnapSizeCommand(MainWindowHost &host);

// "Show Objects...": the dialog; once it stored, the objects read the new
// show flags, selected objects that are no longer shown (their kind, or an
// ancestor's, is hidden now) leave the selection, and every view projects
// and paints the scene anew.
void ShowObjectsCommand(MainWindowHost &host);

// "Manipulators...": the dialog; once it stored a new handle size, the
// manipulators of the selection are made again with the new sizes.
void ManipulatorSettingsCommand(MainWindowHost &host);

} // namespace tav
