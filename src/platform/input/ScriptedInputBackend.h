#pragma once
// Input for headless runs and tests: timed events from a script (see InputScript.h), plus events
// pushed by code (the autopilot) that arrive with the next frame.
// A scripted event fires in the first frame whose game time is >= its time; within one frame the
// scripted events come first, then the pushed ones, each in their own order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBackend.h"
#include "platform/input/InputScript.h"

namespace isles {

class ScriptedInputBackend : public InputBackend {
public:
    // Replaces the script. Returns an empty string on success, otherwise the error; the old script
    // stays in place on an error.
    std::string load(std::string_view text, std::string_view source = "input script");
    std::string loadFile(const std::string& path);

    // Queues an event for the next frame.
    void push(InputEvent event);

    void poll(float gameTime, std::vector<InputEvent>& out) override;

    // True once every scripted and pushed event has been handed out.
    bool finished() const { return next_ == script_.size() && pushed_.empty(); }
    // Time of the last scripted event (0 for an empty script).
    float endTime() const { return script_.empty() ? 0.0f : script_.back().time; }

private:
    std::vector<TimedInputEvent> script_;
    std::size_t next_ = 0;
    std::vector<InputEvent> pushed_;
};

} // namespace isles
