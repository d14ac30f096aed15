/*
 * Wraps another backend and writes what it delivers as input script lines. open starts the file,
 * poll forwards the events and records the new ones, and comment adds text between them. Without
 * an open file, poll only forwards and comment does nothing.
 */
#include "platform/input/RecordingInputBackend.h"

#include <cerrno>
#include <cstring>

namespace isles {

namespace {

std::string number(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

} // namespace

std::string inputScriptLine(float time, const InputEvent& e) {
    // Nine significant digits always read back to the same float.
    std::string line = number(time, 9);
    switch (e.kind) {
    case InputEventKind::Down:
    case InputEventKind::Move:
        line += e.kind == InputEventKind::Down ? " down " : " move ";
        line += number(e.position.x, 9) + " " + number(e.position.y, 9);
        break;
    case InputEventKind::Up: line += " up"; break;
    case InputEventKind::Key: line += " key " + e.key; break;
    // The empty string tells poll to skip the event.
    case InputEventKind::Resize: return {};
    }
    return line;
}

RecordingInputBackend::~RecordingInputBackend() {
    if (file_) std::fclose(file_);
}

std::string RecordingInputBackend::open(const std::string& path, const std::string& header) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    // file_ is null after a failure, so poll goes on without recording.
    if (!file_) return "cannot write the recording " + path + ": " + std::strerror(errno);
    comment(header);
    return {};
}

void RecordingInputBackend::comment(const std::string& lines) {
    if (!file_) return;
    std::fputs(lines.c_str(), file_);
    if (!lines.empty() && lines.back() != '\n') std::fputc('\n', file_);
    std::fflush(file_);
}

void RecordingInputBackend::poll(float gameTime, std::vector<InputEvent>& out) {
    // The caller's vector may already hold events; only those from this index on came from the
    // inner backend.
    const std::size_t first = out.size();
    inner_.poll(gameTime, out);
    if (!file_) return;
    for (std::size_t i = first; i < out.size(); ++i) {
        // Each event gets the frame's time, not its own, so a replay with the same frame times
        // delivers it in the same frame.
        const std::string line = inputScriptLine(gameTime, out[i]);
        if (line.empty()) continue;
        std::fputs(line.c_str(), file_);
        std::fputc('\n', file_);
    }
    if (out.size() > first) std::fflush(file_);
}

} // namespace isles
