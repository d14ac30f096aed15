#pragma once
// Input from the browser page: touches, the mouse and keys on the game's canvas, handed in by
// WebInputEvents (the browser build) or by tests.
//
// The primary pointer is the first finger on the canvas or the left mouse button, whichever went
// down first; while one holds it the other is ignored, and so are further fingers. Positions come in
// CSS pixels from the canvas's top-left corner and are turned into canvas pixels (CSS pixels times
// the device pixel ratio) from the bottom-left corner. Key names follow the desktop build's ("r",
// "space", "return", "escape", "up"); key repeats are not key downs.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputBackend.h"

namespace isles {

class BrowserInputBackend final : public InputBackend {
public:
    BrowserInputBackend(glm::ivec2 canvasPixels, float pixelRatio);

    void poll(float gameTime, std::vector<InputEvent>& out) override;

    void touchStart(long id, glm::vec2 css);
    void touchMove(long id, glm::vec2 css);
    // A finger lifted, or its touch cancelled by the browser.
    void touchEnd(long id, glm::vec2 css);
    void mouseDown(int button, glm::vec2 css);
    void mouseMove(glm::vec2 css);
    void mouseUp(int button, glm::vec2 css);
    void key(std::string_view browserKey, bool repeat);
    // The canvas got a new size (a resize or a rotation) or the page a new pixel ratio.
    void resize(glm::ivec2 canvasPixels, float pixelRatio);

    // The desktop build's name for a KeyboardEvent.key value; empty for keys the game never reads.
    static std::string keyName(std::string_view browserKey);

    glm::ivec2 canvasPixels() const { return size_; }
    bool held() const { return holder_ != Holder::None; }

private:
    enum class Holder { None, Finger, Mouse };

    glm::vec2 toCanvas(glm::vec2 css) const;
    void release(glm::vec2 css);

    std::vector<InputEvent> queue_;
    glm::ivec2 size_;
    float ratio_;
    Holder holder_ = Holder::None;
    long finger_ = 0;
};

} // namespace isles
