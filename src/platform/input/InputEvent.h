#pragma once
// One thing that happened to the primary pointer, the keyboard or the screen, as a backend reports it.
// Positions are pixels from the bottom-left corner of the screen.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace isles {

enum class InputEventKind { Down, Move, Up, Key, Resize };

struct InputEvent {
    InputEventKind kind = InputEventKind::Move;
    glm::vec2 position{0.0f}; // Down, Move
    std::string key;          // Key: the key's lower-case name ("r", "space", "escape", "1")
    glm::ivec2 size{0};       // Resize: the new screen size in pixels

    static InputEvent down(glm::vec2 p) { return {InputEventKind::Down, p, {}, {}}; }
    static InputEvent move(glm::vec2 p) { return {InputEventKind::Move, p, {}, {}}; }
    static InputEvent up() { return {InputEventKind::Up, {}, {}, {}}; }
    static InputEvent keyDown(std::string_view name) { return {InputEventKind::Key, {}, std::string(name), {}}; }
    static InputEvent resize(glm::ivec2 s) { return {InputEventKind::Resize, {}, {}, s}; }
};

} // namespace isles
