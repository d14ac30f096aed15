/*
 * Replays a parsed script and mixes in events pushed by code. load swaps in a new script and
 * rewinds next_, and poll moves next_ past the events that are due.
 */
#include "platform/input/ScriptedInputBackend.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace isles {

std::string ScriptedInputBackend::load(std::string_view text, std::string_view source) {
    // Parsed into a local list, so a bad script leaves the current one and its position alone.
    std::vector<TimedInputEvent> events;
    std::string error = parseInputScript(text, events, source);
    if (!error.empty()) return error;
    script_ = std::move(events);
    next_ = 0;
    return {};
}

std::string ScriptedInputBackend::loadFile(const std::string& path) {
    if (path.empty()) return "no input script path given";
    // A folder can open as a stream on some systems, so it is ruled out first.
    if (std::error_code ec; std::filesystem::is_directory(path, ec)) return "input script '" + path + "' is a folder, not a file";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot open input script '" + path + "'";
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return "cannot read input script '" + path + "'";
    return load(text.str(), path);
}

void ScriptedInputBackend::push(InputEvent event) { pushed_.push_back(std::move(event)); }

void ScriptedInputBackend::poll(float gameTime, std::vector<InputEvent>& out) {
    while (next_ < script_.size() && script_[next_].time <= gameTime) out.push_back(script_[next_++].event);
    for (auto& e : pushed_) out.push_back(std::move(e));
    pushed_.clear();
}

} // namespace isles
