#pragma once
// The native program opens its window through the window module (isles-window.so beside the
// program), which holds the window loop, SDL2, the GL renderer and the device backends; a headless
// run never loads it, nor the libraries it needs.
namespace isles {

class Game;

// Loads the window module and runs the game in its window (runWindowed, Window.h). When the module
// cannot be loaded it prints which file it looked for and why, and returns 1.
int runWindowedFromModule(Game& game);

// The module's one entry point, looked up by this name.
inline constexpr const char* kWindowModuleEntry = "isles_run_windowed";
using WindowModuleEntry = int (*)(Game&);

} // namespace isles
