/*
 * Forwards the page's touch, mouse and key events to a BrowserInputBackend. attachWebInput
 * registers the callbacks with the backend's address as their user data, and each callback casts
 * that pointer back before passing its event on. Mouse presses and moves also store their position
 * in one shared variable, which the release reads.
 */
#include "platform/input/WebInputEvents.h"

#include <emscripten/html5.h>

namespace isles {

namespace {

// Canvas position of the latest press or move; a release before either reports (0, 0). The release
// listener sits on the document, so that event's own target coordinates would not be relative to
// the canvas.
glm::vec2 lastMouse{0.0f};

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& input = *static_cast<BrowserInputBackend*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are down but had no part in this event; without the
        // skip, lifting one finger would end the others too.
        if (!t.isChanged) continue;
        const glm::vec2 css{float(t.targetX), float(t.targetY)};
        // End and cancel share the last branch, so a touch the browser takes away is still closed.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) input.touchStart(t.identifier, css);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) input.touchMove(t.identifier, css);
        else input.touchEnd(t.identifier, css);
    }
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& input = *static_cast<BrowserInputBackend*>(data);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // Heard on the whole page, so a drag that leaves the canvas still ends; it ends where it
        // last was on the canvas.
        input.mouseUp(e->button, lastMouse);
        return EM_FALSE;
    }
    lastMouse = {float(e->targetX), float(e->targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.mouseDown(e->button, lastMouse);
    else input.mouseMove(lastMouse);
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    auto& input = *static_cast<BrowserInputBackend*>(data);
    input.key(e->key, e->repeat);
    return EM_FALSE;  // the page keeps its own keys (reload, zoom)
}

} // namespace

void attachWebInput(BrowserInputBackend& backend, const char* canvas) {
    emscripten_set_touchstart_callback(canvas, &backend, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, &backend, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, &backend, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, &backend, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, &backend, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, &backend, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &backend, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &backend, EM_TRUE, onKey);
}

} // namespace isles
