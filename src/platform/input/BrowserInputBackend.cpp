/*
 * Turns page callbacks for touches, the mouse and keys into InputEvents. The handlers append to
 * one queue, which poll hands over and empties. holder_ decides which pointer may press and
 * release: a down claims it while it is free, and only the matching up frees it. Positions are
 * converted as they arrive, with the canvas size and ratio of that moment.
 */
#include "platform/input/BrowserInputBackend.h"

#include <cctype>

namespace isles {

BrowserInputBackend::BrowserInputBackend(glm::ivec2 canvasPixels, float pixelRatio)
    : size_(canvasPixels), ratio_(pixelRatio > 0 ? pixelRatio : 1.0f) {}

void BrowserInputBackend::poll(float, std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

glm::vec2 BrowserInputBackend::toCanvas(glm::vec2 css) const {
    // Row 0 is at the top in CSS and at the bottom here, hence the flip. With ratio 2 and a height
    // of 600, CSS y 100 becomes 599 - 200 = 399.
    return {css.x * ratio_, float(size_.y - 1) - css.y * ratio_};
}

void BrowserInputBackend::release(glm::vec2 css) {
    holder_ = Holder::None;
    // An up event carries no position, so a move goes first to put the pointer where it was let
    // go.
    queue_.push_back(InputEvent::move(toCanvas(css)));
    queue_.push_back(InputEvent::up());
}

void BrowserInputBackend::touchStart(long id, glm::vec2 css) {
    if (holder_ != Holder::None) return;
    holder_ = Holder::Finger;
    finger_ = id;
    queue_.push_back(InputEvent::down(toCanvas(css)));
}

void BrowserInputBackend::touchMove(long id, glm::vec2 css) {
    if (holder_ == Holder::Finger && id == finger_) queue_.push_back(InputEvent::move(toCanvas(css)));
}

void BrowserInputBackend::touchEnd(long id, glm::vec2 css) {
    if (holder_ == Holder::Finger && id == finger_) release(css);
}

void BrowserInputBackend::mouseDown(int button, glm::vec2 css) {
    if (button != 0 || holder_ != Holder::None) return;
    holder_ = Holder::Mouse;
    queue_.push_back(InputEvent::down(toCanvas(css)));
}

void BrowserInputBackend::mouseMove(glm::vec2 css) {
    // A mouse with no button down still moves the pointer, so hovering works; only a holding
    // finger shuts it out.
    if (holder_ != Holder::Finger) queue_.push_back(InputEvent::move(toCanvas(css)));
}

void BrowserInputBackend::mouseUp(int button, glm::vec2 css) {
    if (button == 0 && holder_ == Holder::Mouse) release(css);
}

void BrowserInputBackend::key(std::string_view browserKey, bool repeat) {
    if (repeat) return;
    const std::string name = keyName(browserKey);
    if (!name.empty()) queue_.push_back(InputEvent::keyDown(name));
}

void BrowserInputBackend::resize(glm::ivec2 canvasPixels, float pixelRatio) {
    if (canvasPixels == size_ && pixelRatio == ratio_) return;
    size_ = canvasPixels;
    ratio_ = pixelRatio > 0 ? pixelRatio : 1.0f;
    queue_.push_back(InputEvent::resize(size_));
}

std::string BrowserInputBackend::keyName(std::string_view browserKey) {
    struct Named {
        std::string_view browser, name;
    };
    // The space needs an entry here because isgraph rejects it below.
    static constexpr Named kNamed[] = {
        {" ", "space"},        {"Enter", "return"}, {"Escape", "escape"}, {"Backspace", "backspace"},
        {"Tab", "tab"},        {"ArrowUp", "up"},   {"ArrowDown", "down"}, {"ArrowLeft", "left"},
        {"ArrowRight", "right"}, {"Delete", "delete"},
    };
    for (const Named& n : kNamed)
        if (browserKey == n.browser) return std::string(n.name);
    // One printable character ("r", "R", "1"); the names of other keys ("Shift", "F1") are not read.
    if (browserKey.size() == 1 && std::isgraph(static_cast<unsigned char>(browserKey[0])))
        return std::string(1, char(std::tolower(static_cast<unsigned char>(browserKey[0]))));
    return {};
}

} // namespace isles
