#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <cstdlib>
#include <link.h>

#include "platform/log/Log.h"

namespace isles {
namespace {

void setContextAttributes(GlFlavour flavour, int samples) {
    SDL_GL_ResetAttributes();
    if (flavour == GlFlavour::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

// GL drivers stay loaded for the life of the process. Unloading them when the last window goes
// buys nothing at exit and leaves leak checkers looking at thread-local storage of libraries
// that are gone.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Mesa's GL threading hands every GL call to a driver thread, as a phone's driver does: a software
// rasteriser (llvmpipe) would otherwise shade vertices and set up triangles on the game's thread,
// inside the draw calls. Mesa reads the switch when it opens the display; other drivers ignore it,
// and a value the user set is kept (mesa_glthread=false turns it off). Mesa says on the terminal that
// the switch came from the environment; when we set it ourselves (and the user asked for no Mesa
// debugging) that line is kept quiet.
void preferThreadedGl() {
    if (getenv("mesa_glthread")) return;
    setenv("mesa_glthread", "true", 1);
    setenv("MESA_DEBUG", "silent", 0);
}

const char* flavourName(GlFlavour f) { return f == GlFlavour::Es30 ? "GLES 3.0" : "desktop GL 3.3 core"; }

} // namespace

std::unique_ptr<Window> Window::create(const WindowSettings& settings, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        if (error) *error = what;
        return nullptr;
    };
    preferThreadedGl();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;

    std::string lastError;
    const GlFlavour flavours[] = {GlFlavour::Es30, GlFlavour::Desktop33};
    for (GlFlavour flavour : flavours) {
        if (flavour == GlFlavour::Es30 && settings.forceDesktopGl) continue;
        for (int samples : {settings.samples, 0}) {
            if (samples < 0) continue;
            setContextAttributes(flavour, samples);
            SDL_Window* sdl = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               settings.width, settings.height, flags);
            if (!sdl) {
                lastError = SDL_GetError();
                if (samples == 0) break;
                continue;
            }
            SDL_GLContext ctx = SDL_GL_CreateContext(sdl);
            if (!ctx) {
                lastError = SDL_GetError();
                SDL_DestroyWindow(sdl);
                if (samples == 0) break;
                continue;
            }
            w->window_ = sdl;
            w->context_ = ctx;
            w->flavour_ = flavour;
            break;
        }
        if (w->window_) break;
        Log::get().info(std::string("no ") + flavourName(flavour) + " context: " + lastError);
    }
    if (!w->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot create a GL window: " + lastError);
    }
    pinLoadedLibraries();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->glVersion_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
    w->setVsync(settings.vsync);
    w->refreshSize();
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    refreshSize();
}

void Window::setVsync(bool on) {
    // Adaptive vsync first, plain vsync when the driver lacks it.
    if (on) {
        vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
        vsync_ = false;
    }
}

void Window::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closeRequested_ = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        }
        if (handler) handler(e);
    }
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::refreshSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

} // namespace isles

#if defined(__SANITIZE_ADDRESS__)
// The system's session-bus library, started by SDL's video layer, keeps a buffer it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
