#pragma once
// The game window with its GL context. Asks for OpenGL ES 3.0 first (what phones and browsers
// offer); when that is not available, a desktop GL 3.3 core context, on which the renderer
// compiles the same shaders with their version line swapped.
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace isles {

enum class GlFlavour { Es30, Desktop33 };

struct WindowSettings {
    std::string title = "Isles";
    int width = 540; // portrait, like a phone
    int height = 1170;
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;       // never shown: screenshots and tests under a virtual display
    int samples = 4;           // multisampling of the window's back buffer; 0 = off, dropped when unsupported
    bool forceDesktopGl = false; // skip the GLES attempt (to exercise the fallback)
};

class Window {
public:
    // Null with a message in error when no window or context could be made.
    static std::unique_ptr<Window> create(const WindowSettings& settings, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    bool vsync() const { return vsync_; }
    void setVsync(bool on);

    // Hands every pending event to handler (the input backend consumes them), after the window has
    // seen it itself: resizes update the size, a quit request sets closeRequested().
    void pollEvents(const std::function<void(const SDL_Event&)>& handler);
    bool closeRequested() const { return closeRequested_; }

    void swap();

    GlFlavour flavour() const { return flavour_; }
    const std::string& glVersion() const { return glVersion_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;
    void refreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool vsync_ = false;
    bool closeRequested_ = false;
    GlFlavour flavour_ = GlFlavour::Es30;
    std::string glVersion_;
};

} // namespace isles
