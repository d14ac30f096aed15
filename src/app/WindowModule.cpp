#include "app/WindowModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace isles {

namespace {

// The module sits beside the program (the real file, links followed), wherever it was started from.
std::string modulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ISLES_WINDOW_MODULE;
    return (self.parent_path() / ISLES_WINDOW_MODULE).string();
}

} // namespace

int runWindowedFromModule(Game& game) {
    const std::string path = modulePath();
    // Kept loaded until exit: objects it made (the sound backend) live as long as the game.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        std::fprintf(stderr,
                     "isles: cannot open the window: the window module %s could not be loaded (%s).\n"
                     "It is built with the program (cmake --build ... --target isles); headless runs (--headless) "
                     "do not need it.\n",
                     path.c_str(), why ? why : "no reason given");
        return 1;
    }
    auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
    if (!entry) {
        std::fprintf(stderr, "isles: cannot open the window: %s has no entry point %s\n", path.c_str(),
                     kWindowModuleEntry);
        return 1;
    }
    return entry(game);
}

} // namespace isles

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer takes its suppressions from the program, not from the module that opens the window:
// the system's session-bus library, started by SDL's video layer there, keeps a buffer it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
