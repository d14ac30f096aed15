#pragma once
// Where input comes from: a window system, a script, or code that synthesises it.
#include <vector>

#include "platform/input/InputEvent.h"

namespace isles {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends, in the order they happened, the events that are due by gameTime and not yet handed out.
    virtual void poll(float gameTime, std::vector<InputEvent>& out) = 0;
};

} // namespace isles
