#pragma once
// The text form of timed input, one event per line:
//   T down X Y     the pointer goes down at (X, Y)
//   T move X Y     the pointer moves to (X, Y)
//   T up           the pointer goes up where it is
//   T key NAME     the key NAME goes down (names are lower-cased: "r", "space", "escape", "1")
// T is the game time in seconds (not negative, never earlier than the line before); X and Y are pixels
// from the bottom-left corner. "#" starts a comment; blank lines are ignored; a UTF-8 byte-order mark
// at the start is skipped. Errors quote at most 60 bytes of the line or field.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace isles {

struct TimedInputEvent {
    float time = 0.0f;
    InputEvent event;
};

// Parses a whole script. Returns an empty string and fills `out` on success; otherwise returns an error
// naming `source`, the line number and the line, and leaves `out` untouched.
std::string parseInputScript(std::string_view text, std::vector<TimedInputEvent>& out,
                             std::string_view source = "input script");

} // namespace isles
