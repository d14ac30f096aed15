/*
 * Folds a frame's backend events into the pointer, key and screen state the game reads. beginFrame
 * clears the edges and keys, polls, then applies the events in order, while held_, position_ and
 * screenSize_ carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace isles {

Input::Input(InputBackend& backend, glm::ivec2 screenSize) : backend_(backend), screenSize_(screenSize) {}

void Input::beginFrame(float gameTime) {
    down_ = false;
    up_ = false;
    keys_.clear();
    events_.clear();
    backend_.poll(gameTime, events_);
    for (auto& e : events_) apply(e);
}

void Input::apply(InputEvent& event) {
    switch (event.kind) {
    case InputEventKind::Down:
        position_ = event.position;
        if (!held_) {
            down_ = true;
            held_ = true;
        }
        break;
    case InputEventKind::Move:
        position_ = event.position;
        break;
    case InputEventKind::Up:
        if (held_) {
            up_ = true;
            held_ = false;
        }
        break;
    case InputEventKind::Key:
        // The key can be moved out because events_ is cleared before the next poll.
        keys_.push_back(std::move(event.key));
        break;
    case InputEventKind::Resize:
        screenSize_ = event.size;
        break;
    }
}

bool Input::keyDown(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

} // namespace isles
