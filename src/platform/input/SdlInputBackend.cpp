/*
 * Turns SDL events into InputEvents and queues them until poll hands them over. handle sorts the
 * events by type, and its result tells the caller whether the event was taken. holder_ and finger_
 * track who has the primary pointer: pointerDown claims it, pointerUp frees it, and while it is
 * held, events from another pointer queue nothing.
 */
#include "platform/input/SdlInputBackend.h"

#include <cctype>
#include <string>

#include <SDL.h>

namespace isles {

SdlInputBackend::SdlInputBackend(glm::ivec2 windowSize) : windowSize_(windowSize) {}

glm::vec2 SdlInputBackend::fromWindow(float x, float y) const {
    return {x, float(windowSize_.y - 1) - y};
}

// Touch positions come normalised to 0..1 across the window.
glm::vec2 SdlInputBackend::fromTouch(float x, float y) const {
    // Scaling by the size minus one keeps 1.0 on the last pixel: at a height of 600, y 1.0 gives
    // 599, which fromWindow flips to 0.
    return fromWindow(x * float(windowSize_.x - 1), y * float(windowSize_.y - 1));
}

void SdlInputBackend::pointerDown(Holder holder, glm::vec2 p) {
    holder_ = holder;
    queue_.push_back(InputEvent::down(p));
}

void SdlInputBackend::pointerUp(glm::vec2 p) {
    holder_ = Holder::None;
    // The up event has no position, so the move before it sets where the pointer ended.
    queue_.push_back(InputEvent::move(p));
    queue_.push_back(InputEvent::up());
}

bool SdlInputBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto& b = event.button;
        // SDL can also report touches as mouse events under this id; the finger events already
        // cover them.
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
        const glm::vec2 p = fromWindow(float(b.x), float(b.y));
        if (event.type == SDL_MOUSEBUTTONDOWN && holder_ == Holder::None) pointerDown(Holder::Mouse, p);
        else if (event.type == SDL_MOUSEBUTTONUP && holder_ == Holder::Mouse) pointerUp(p);
        // Counts as taken even when a finger holds the pointer and nothing was queued.
        return true;
    }
    case SDL_MOUSEMOTION: {
        const auto& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) return false;
        if (holder_ != Holder::Finger) queue_.push_back(InputEvent::move(fromWindow(float(m.x), float(m.y))));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID) return false;
        const glm::vec2 p = fromTouch(f.x, f.y);
        if (event.type == SDL_FINGERDOWN) {
            if (holder_ == Holder::None) {
                finger_ = f.fingerId;
                pointerDown(Holder::Finger, p);
            }
        } else if (holder_ == Holder::Finger && f.fingerId == finger_) {
            if (event.type == SDL_FINGERMOTION) queue_.push_back(InputEvent::move(p));
            else pointerUp(p);
        }
        return true;
    }
    case SDL_KEYDOWN: {
        if (event.key.repeat != 0) return true;
        std::string name = SDL_GetKeyName(event.key.keysym.sym);
        if (name.empty()) return true;
        // SDL gives names such as "Space", while Input::keyDown compares exactly with lower-case
        // names.
        for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        queue_.push_back(InputEvent::keyDown(name));
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
        // Updated at once, so positions handled after this event are flipped with the new height.
        windowSize_ = {event.window.data1, event.window.data2};
        queue_.push_back(InputEvent::resize(windowSize_));
        return true;
    default:
        return false;
    }
}

void SdlInputBackend::poll(float, std::vector<InputEvent>& out) {
    for (auto& e : queue_) out.push_back(std::move(e));
    queue_.clear();
}

} // namespace isles
