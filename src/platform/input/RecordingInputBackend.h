#pragma once
// Passes another backend's events through and writes each one, with the game time of the frame that
// took it, as a line of an input script (see InputScript.h). Played back headless with the same seed,
// screen size and frame time, the script drives the game through the same frames.
// Lines are flushed as they are written, so a session that ends in a crash still leaves its input.
// Resize events have no script form and are not written.
#include <cstdio>
#include <string>

#include "platform/input/InputBackend.h"

namespace isles {

class RecordingInputBackend : public InputBackend {
public:
    explicit RecordingInputBackend(InputBackend& inner) : inner_(inner) {}
    ~RecordingInputBackend() override;
    RecordingInputBackend(const RecordingInputBackend&) = delete;
    RecordingInputBackend& operator=(const RecordingInputBackend&) = delete;

    // Starts the file at `path` with `header` (comment lines, each starting with "#"). Returns an empty
    // string on success, otherwise the error.
    std::string open(const std::string& path, const std::string& header);
    // Appends comment lines (the way to replay, once the session is over).
    void comment(const std::string& lines);

    void poll(float gameTime, std::vector<InputEvent>& out) override;

private:
    InputBackend& inner_;
    std::FILE* file_ = nullptr;
};

// One event as a script line, with a time that reads back to the same float ("0.516666651 down 270 300").
std::string inputScriptLine(float time, const InputEvent& e);

} // namespace isles
