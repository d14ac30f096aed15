// The browser build's program under node has no window: the page (src/app/web/) is the windowed game.
#include "app/Window.h"

#include <cstdio>

#include "app/Game.h"

namespace isles {

int runWindowed(Game&) {
    std::fprintf(stderr, "isles: this build has no window; run it with --headless, or open the page (./play --web)\n");
    return 1;
}

} // namespace isles
