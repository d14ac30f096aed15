// The window module's entry point (WindowModule.h): the program finds it by name after loading the
// module, and everything else the module needs it takes from the program.
#include "app/Window.h"
#include "app/WindowModule.h"

extern "C" int isles_run_windowed(isles::Game& game) { return isles::runWindowed(game); }
