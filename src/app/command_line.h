#pragma once

#include <iosfwd>

namespace tav {

// The commands TAV runs without a window (and without Qt):
//   tav info [--json] SCENE.tav      the scene's settings and object tree
//   tav import MESH.tri|MESH.raw -o SCENE.tav
//                                    a new scene holding the mesh
// Returns the exit status of the command (0 success, 1 failure, 2 wrong
// arguments), or -1 when the arguments name no such command and the
// program should start its windows. Message boxes of the scene code are
// written to the error stream while a command runs.
int RunCommandLine(int argc, char **argv);
int RunCommandLine(int argc, char **argv, std::ostream &out, std::ostream &err);

} // namespace tav
