/*
 * Parses the script text line by line into timed events. parseInputScript strips the line ending
 * and comment, splitFields cuts the rest at white space, and parseLine checks the fields and
 * either builds the event or gives a reason. The first bad line ends the parse, and the time of
 * each accepted line is the lower bound for the next.
 */
#include "platform/input/InputScript.h"

#include <cctype>

#include "platform/log/NumberText.h"

namespace isles {

namespace {

// Returns views into the line, so the text must outlive them. A run of white space counts as one
// separator, and a blank line gives no fields.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool parseNumber(std::string_view field, float& value) {
    return parseFloat(field, value);
}

std::string lowerCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// A piece of the script for a message: at most 60 bytes, so a huge line gives a short error.
std::string quoted(std::string_view text) {
    constexpr std::size_t kMax = 60;
    if (text.size() <= kMax) return std::string(text);
    // Byte 60 is the first one dropped. If it continues a UTF-8 character, the cut moves back to
    // that character's first byte: with a three-byte character at 58 to 60, 58 bytes are kept.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Reads one non-blank line into `event`; returns the reason it is malformed, or an empty string.
std::string parseLine(const std::vector<std::string_view>& f, float previousTime, TimedInputEvent& event) {
    if (!parseNumber(f[0], event.time)) return "time '" + quoted(f[0]) + "' is not a number";
    if (event.time < 0.0f) return "time " + quoted(f[0]) + " is negative";
    // Equal times pass, so several events can share a moment. ScriptedInputBackend::poll relies on
    // this order, since it stops at the first event not yet due.
    if (event.time < previousTime)
        return "time " + quoted(f[0]) + " is earlier than the line before (" + floatText(previousTime) + ")";
    if (f.size() < 2) return "missing verb after the time (expected down, move, up or key)";

    const std::string_view verb = f[1];
    // Counts the time and the verb too, so "down" takes 4 fields and f[expected] is the first
    // extra one.
    std::size_t expected = 0;
    if (verb == "down" || verb == "move") {
        expected = 4;
        if (f.size() < expected) return "'" + std::string(verb) + "' needs X and Y";
    } else if (verb == "up") {
        expected = 2;
    } else if (verb == "key") {
        expected = 3;
        if (f.size() < expected) return "'key' needs a key name";
    } else {
        return "unknown verb '" + quoted(verb) + "' (expected down, move, up or key)";
    }
    if (f.size() > expected) return "extra field '" + quoted(f[expected]) + "' after '" + std::string(verb) + "'";

    if (verb == "up") {
        event.event = InputEvent::up();
    } else if (verb == "key") {
        event.event = InputEvent::keyDown(lowerCase(f[2]));
    } else {
        glm::vec2 p;
        if (!parseNumber(f[2], p.x)) return "X '" + quoted(f[2]) + "' is not a number";
        if (!parseNumber(f[3], p.y)) return "Y '" + quoted(f[3]) + "' is not a number";
        event.event = verb == "down" ? InputEvent::down(p) : InputEvent::move(p);
    }
    return {};
}

} // namespace

std::string parseInputScript(std::string_view text, std::vector<TimedInputEvent>& out, std::string_view source) {
    std::vector<TimedInputEvent> events;
    float previousTime = 0.0f;
    int lineNumber = 0;
    std::size_t pos = 0;
    // A UTF-8 byte-order mark (editors on some systems write one) is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // On a last line without a newline this lands one past the end, which still ends the loop.
        pos = end + 1;
        // Counted before blank lines are skipped, so messages match the line numbers in an editor.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view content = line.substr(0, line.find('#'));
        const auto fields = splitFields(content);
        if (fields.empty()) continue;

        TimedInputEvent event;
        std::string reason = parseLine(fields, previousTime, event);
        if (!reason.empty())
            return std::string(source) + " line " + std::to_string(lineNumber) + ": " + reason + ": \"" +
                   quoted(line) + "\"";
        previousTime = event.time;
        events.push_back(std::move(event));
    }
    // Reached only when every line parsed, which keeps the caller's list untouched on an error.
    out = std::move(events);
    return {};
}

} // namespace isles
