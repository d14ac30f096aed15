#pragma once
// The input the game reads: the primary pointer (left mouse button or first touch), the keys that went
// down and the screen size. It is sampled once per frame by beginFrame() and stays the same for the
// rest of the frame.
//
// Edge rules within one frame:
// - pointerDown() / pointerUp() tell whether the pointer went down / up during the frame's events.
// - pointerHeld() is the state after the frame's events, so it is true on the frame the pointer went
//   down; a down and an up in the same frame report both edges and leave it false.
// - A second down while the pointer is held only moves it; an up while it is not held is ignored.
// - pointerPosition() is the last known position; it stays where the pointer went up.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputBackend.h"

namespace isles {

class Input {
public:
    explicit Input(InputBackend& backend, glm::ivec2 screenSize = {0, 0});

    // Takes the backend's events since the last frame; gameTime is the game clock of this frame.
    void beginFrame(float gameTime);

    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    glm::vec2 pointerPosition() const { return position_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    // Whether the named key went down this frame; names are compared exactly (lower case).
    bool keyDown(std::string_view name) const;

    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

private:
    void apply(InputEvent& event);

    InputBackend& backend_;
    std::vector<InputEvent> events_;
    std::vector<std::string> keys_;
    glm::vec2 position_{0.0f};
    glm::ivec2 screenSize_;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
};

} // namespace isles
