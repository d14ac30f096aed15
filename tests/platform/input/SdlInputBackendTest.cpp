/*
 * Hands hand-built SDL events to SdlInputBackend and reads the outcome through Input. handle()
 * returns whether it used the event, and its effect shows only after the next frame(). Mouse and
 * touch compete for one pointer, positions are flipped to a bottom-left origin, and window size
 * changes alter that flip for later events.
 */
#include "platform/input/Input.h"
#include "platform/input/SdlInputBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace isles {
namespace {

// Events are built by hand: the backend only translates them, so no SDL video is needed.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse helpers
// above, which take pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

class SdlInput : public testing::Test {
protected:
    // The odd size makes the last pixel 800 across and 600 down, so finger fractions such as 0.25
    // and 0.5 land on whole pixels.
    SdlInputBackend backend{{801, 601}};
    Input input{backend, backend.windowSize()};
    float time = 0.0f;

    // Time moves on by a sixtieth of a second per call, so each call is a new frame that collects
    // what was handled since the last.
    void frame() { input.beginFrame(time += 1.0f / 60.0f); }
};

TEST_F(SdlInput, LeftMouseButtonIsThePointerWithTheOriginAtTheBottomLeft) {
    EXPECT_TRUE(backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)));
    frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(0, 600)); // top-left corner

    backend.handle(mouseMotion(100, 500));
    frame();
    EXPECT_TRUE(input.pointerHeld());
    // 500 down from the top is 600 - 500 = 100 up from the bottom.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 100));

    backend.handle(mouseButton(SDL_MOUSEBUTTONUP, 800, 600));
    frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(800, 0)); // bottom-right corner
}

TEST_F(SdlInput, OtherButtonsAndMouseEventsMadeFromTouchesAreNotThePointer) {
    EXPECT_FALSE(backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)));
    // SDL can also send a mouse event for a touch, marked with SDL_TOUCH_MOUSEID. Accepting it
    // would report one touch twice.
    EXPECT_FALSE(backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(backend.handle(mouseMotion(7, 7, SDL_TOUCH_MOUSEID)));
    frame();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(0, 0));
}

TEST_F(SdlInput, OnlyTheFirstFingerIsThePointerAndItKeepsTheMouseOut) {
    backend.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    backend.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    frame();
    EXPECT_TRUE(input.pointerDown());
    // x is 0.25 * 800 = 200; y is 600 - 0.5 * 600 = 300.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 300));

    backend.handle(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    backend.handle(mouseMotion(3, 3));
    backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 3, 3));
    backend.handle(mouseButton(SDL_MOUSEBUTTONUP, 3, 3));
    backend.handle(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    frame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerUp());
    // None of the second finger's events or the mouse events moved or released the pointer that
    // finger 7 holds.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 300));

    backend.handle(finger(SDL_FINGERMOTION, 7, 1.0f, 0.0f));
    backend.handle(finger(SDL_FINGERUP, 7, 0.0f, 1.0f));
    frame();
    EXPECT_TRUE(input.pointerUp());
    // The lift carries its own position: (0, 1) is the bottom-left corner, which replaces the (1,
    // 0) of the motion just before it.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(0, 0));

    // A finger still on the glass when the first one lifted does not become the pointer.
    backend.handle(finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
    backend.handle(finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
    frame();
    EXPECT_FALSE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(0, 0));
}

TEST_F(SdlInput, KeysAreNamedInLowerCaseAndRepeatsAreNotKeyDowns) {
    // The window backend can report names with a space, such as "left shift", but a script line
    // takes a single word as its key name.
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_r, "r"}, {SDLK_c, "c"}, {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_1, "1"},
        {SDLK_LSHIFT, "left shift"}, {SDLK_F5, "f5"}};
    for (auto [sym, name] : keys) {
        EXPECT_TRUE(backend.handle(keyDown(sym)));
        frame();
        EXPECT_TRUE(input.keyDown(name)) << name;
    }

    backend.handle(keyDown(SDLK_r, 1));
    frame();
    EXPECT_FALSE(input.keyDown("r"));
}

TEST_F(SdlInput, WindowSizeChangesFlipLaterPositionsAndReachTheInput) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1001;
    resize.window.data2 = 2001;
    EXPECT_TRUE(backend.handle(resize));
    // Sent after the resize, so it flips against the new height: 2001 - 1 - 1 = 1999.
    backend.handle(mouseMotion(10, 1));
    frame();
    EXPECT_EQ(input.screenSize(), glm::ivec2(1001, 2001));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 1999));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(backend.handle(quit)); // left to the window owner
}

} // namespace
} // namespace isles
