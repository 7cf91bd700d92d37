#pragma once

namespace tav {

// tav snapshot SCENE.tav -o OUT.png [--size WxH] [--hidden-surface]
//              [--background white|black]
// Draws the viewing area as the program shows it after opening the scene
// (the four start-up views, 1200 x 900 unless told otherwise) on the
// offscreen platform into a PNG file, and ends. Returns the exit status (0
// done, 1 failed, 2 wrong arguments), or -1 when the arguments are not a
// snapshot command.
int RunSnapshotCommand(int argc, char **argv);

} // namespace tav
