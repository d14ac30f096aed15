#pragma once
// A private X display (Xvfb) for drawing without a screen: tests, benchmarks and screenshot tools.
// ensure() keeps an existing DISPLAY; otherwise it starts Xvfb on a free display number, points
// DISPLAY at it and stops it again when the object goes away.
#include <string>
#include <sys/types.h>

namespace isles {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // True when a display is there to use (an existing one, or our own once started).
    bool ensure(std::string* error = nullptr);
    // Starts our own Xvfb even when DISPLAY is set (for instance when that display is unusable).
    bool start(std::string* error = nullptr);
    void stop();

    bool ownsServer() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

} // namespace isles
