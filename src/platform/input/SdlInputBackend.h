#pragma once
// Input from an SDL2 window. The window owner initialises SDL video and runs the event loop; it hands
// every event to handle(), so it still sees quit and other window events itself.
//
// The primary pointer is the left mouse button or the first finger on the screen, whichever went down
// first; while one of them holds the pointer the other is ignored, and so are further fingers and the
// mouse events SDL synthesises from touches. Positions are turned into pixels from the bottom-left
// corner of the window. Key repeats are not key downs.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputBackend.h"

union SDL_Event;

namespace isles {

class SdlInputBackend : public InputBackend {
public:
    explicit SdlInputBackend(glm::ivec2 windowSize);

    // Takes the event if it is input or a window size change; returns whether it did.
    bool handle(const SDL_Event& event);

    void poll(float gameTime, std::vector<InputEvent>& out) override;

    glm::ivec2 windowSize() const { return windowSize_; }

private:
    enum class Holder { None, Mouse, Finger };

    // Window pixels with the origin at the top-left to pixels with the origin at the bottom-left.
    glm::vec2 fromWindow(float x, float y) const;
    glm::vec2 fromTouch(float x, float y) const;
    void pointerDown(Holder holder, glm::vec2 p);
    void pointerUp(glm::vec2 p);

    std::vector<InputEvent> queue_;
    glm::ivec2 windowSize_;
    Holder holder_ = Holder::None;
    std::int64_t finger_ = 0;
};

} // namespace isles
