/*
 * Walks label text from left to right and cuts it into runs that refer back to the string by byte
 * offset, so runs mean something only beside the text they came from. At a newline or a recognised
 * tag, the text gathered so far becomes a run in the style that held until then; only afterwards
 * does the tag change the style. Recognising a tag and judging its value are separate steps, so a
 * tag with a bad value still opens a level for its closing tag to end.
 */
#include "platform/richtext/RichTextParser.h"

#include "platform/log/NumberText.h"
#include "platform/richtext/RichTextStyles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace isles {

namespace {

constexpr float kMinSize = 1.0f;
constexpr float kMaxSize = 1000.0f;

// A fixed-depth stack: deeper than its slots, the innermost levels share the last slot.
template <typename T>
class StyleStack {
public:
    void push(T value) {
        slots_[std::min(depth_, kSlots - 1)] = value;
        // The depth counts on past the slots so that pushes and pops stay paired. A 17th push
        // overwrites slot 15; after one pop the depth is 16 and top() still gives the 17th value,
        // not the 16th.
        ++depth_;
    }
    void pop() {
        if (depth_ > 0) --depth_;
    }
    T top(T base) const { return depth_ == 0 ? base : slots_[std::min(depth_, kSlots) - 1]; }

private:
    static constexpr std::size_t kSlots = 16;
    std::array<T, kSlots> slots_{};
    std::size_t depth_ = 0;
};

enum class TagName { Bold, Size, Color, Sprite };

struct Tag {
    TagName name = TagName::Bold;
    bool closing = false;
    bool hasValue = false;
    std::string_view value;
    std::size_t end = 0; // just past the '>'
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `name` is lowered, so `known` must be written in lower case.
bool nameIs(std::string_view name, std::string_view known) {
    return name.size() == known.size() &&
           std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) { return lower(a) == b; });
}

std::optional<TagName> knownName(std::string_view name) {
    if (nameIs(name, "b")) return TagName::Bold;
    if (nameIs(name, "size")) return TagName::Size;
    if (nameIs(name, "color")) return TagName::Color;
    if (nameIs(name, "sprite")) return TagName::Sprite;
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        // Recursion also strips spaces and further quotes inside the pair. A lone quote mark is
        // kept, since a pair needs two characters.
        s = trim(s.substr(1, s.size() - 2));
    }
    return s;
}

// Reads a known tag starting at the '<' at `pos`: '<' ['/'] name ['=' value] '>', with spaces
// allowed after the name and around the value, not before the name (so "a < b > c" is text).
// Nothing for anything else.
std::optional<Tag> readTag(std::string_view text, std::size_t pos) {
    const std::size_t n = text.size();
    std::size_t i = pos + 1;
    const auto skipSpaces = [&] {
        while (i < n && isSpace(text[i])) ++i;
    };
    Tag tag;
    if (i < n && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameBegin = i;
    while (i < n && isLetter(text[i])) ++i;
    // The name ends at the first non-letter, so "<b2>" matches "b" here and is turned down below,
    // where '2' stands instead of '>'.
    const auto name = knownName(text.substr(nameBegin, i - nameBegin));
    if (!name) return std::nullopt;
    tag.name = *name;
    skipSpaces();
    if (i < n && text[i] == '=') {
        // The value also stops at '<' or a newline, so an unfinished tag cannot swallow the next
        // one: in "<size=12<b>" the first part stays text and "<b>" still works.
        const std::size_t valueBegin = ++i;
        while (i < n && text[i] != '>' && text[i] != '<' && text[i] != '\n') ++i;
        tag.hasValue = true;
        tag.value = trim(text.substr(valueBegin, i - valueBegin));
    }
    if (i >= n || text[i] != '>') return std::nullopt;
    tag.end = i + 1;
    return tag;
}

// Percentages refer to the label's base size, not the enclosing tag's: with base 36, "150%" gives
// 36 * 150 / 100 = 54 even inside another size tag. Zero and negative sizes are rejected, while
// small positive ones are raised to kMinSize.
std::optional<float> parseSize(std::string_view value, float baseSize) {
    bool percent = false;
    if (value.ends_with('%')) {
        percent = true;
        value.remove_suffix(1);
    } else if (value.size() > 2 && nameIs(value.substr(value.size() - 2), "px")) {
        value.remove_suffix(2);
    }
    float number = 0.0f;
    if (!parseFloat(value, number)) return std::nullopt;
    if (percent) number = baseSize * number / 100.0f;
    if (number <= 0.0f) return std::nullopt;
    return std::clamp(number, kMinSize, kMaxSize);
}

std::optional<std::int32_t> parseSpriteIndex(std::string_view value) {
    std::int32_t index = -1;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
    // The whole value must be a number: "3x" stops before its end, and a number too large for 32
    // bits sets `ec`.
    if (ec != std::errc() || end != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

class StyleState {
public:
    explicit StyleState(const TextStyle& base) : base_(base) {}

    TextStyle current() const {
        // Bold is a count, not a stack of values, so a closing tag cannot switch off bold that
        // comes from the base style.
        return TextStyle{sizes_.top(base_.size), colors_.top(base_.color), base_.bold || boldDepth_ > 0};
    }

    // Applies a style tag; a sprite tag gives its index instead.
    std::optional<std::int32_t> apply(const Tag& tag) {
        switch (tag.name) {
        case TagName::Bold:
            if (!tag.closing) ++boldDepth_;
            else if (boldDepth_ > 0) --boldDepth_;
            break;
        case TagName::Size:
            // An unusable value pushes the current size again, so the matching closing tag pops
            // that copy and not the level outside it.
            if (tag.closing) sizes_.pop();
            else sizes_.push(parseSize(tag.value, base_.size).value_or(current().size));
            break;
        case TagName::Color:
            if (tag.closing) colors_.pop();
            else colors_.push(RichTextStyles::parseColor(tag.value).value_or(current().color));
            break;
        case TagName::Sprite:
            if (!tag.closing && tag.hasValue) return parseSpriteIndex(tag.value);
            break;
        }
        return std::nullopt;
    }

private:
    TextStyle base_;
    int boldDepth_ = 0;
    StyleStack<float> sizes_;
    StyleStack<Rgba> colors_;
};

TextRun makeRun(RunKind kind, const TextStyle& style, std::size_t begin, std::size_t length) {
    TextRun run;
    run.kind = kind;
    run.style = style;
    run.begin = static_cast<std::uint32_t>(begin);
    run.length = static_cast<std::uint32_t>(length);
    return run;
}

} // namespace

void parseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs) {
    runs.clear();
    StyleState state(base);
    std::size_t textBegin = 0;
    const auto flushText = [&](std::size_t end) {
        // Reads the style at the moment of the call, so it has to run before a tag is applied. An
        // empty stretch adds no run.
        if (end > textBegin) runs.push_back(makeRun(RunKind::Text, state.current(), textBegin, end - textBegin));
    };

    std::size_t i = 0;
    // Going byte by byte is fine for UTF-8, because '<' and '\n' never occur inside a multi-byte
    // character.
    while (i < text.size()) {
        if (text[i] == '\n') {
            flushText(i);
            runs.push_back(makeRun(RunKind::LineBreak, state.current(), i, 1));
            textBegin = ++i;
            continue;
        }
        if (text[i] == '<') {
            if (const auto tag = readTag(text, i)) {
                // For "a<b>c</b>" this gives a plain run at 0 and, at the closing tag, a bold run
                // at 4, each one byte long.
                flushText(i);
                if (const auto sprite = state.apply(*tag)) {
                    TextRun run = makeRun(RunKind::Sprite, state.current(), i, tag->end - i);
                    run.sprite = *sprite;
                    runs.push_back(run);
                }
                i = textBegin = tag->end;
                continue;
            }
        }
        // A '<' that opens no known tag stays in the pending text, and the scan resumes right
        // behind it, so "<<b>" shows one '<' and then turns bold.
        ++i;
    }
    flushText(text.size());
}

void parsePlainText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs) {
    runs.clear();
    std::size_t begin = 0;
    // The extra pass at i == size() flushes the text after the last newline.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        if (i > begin) runs.push_back(makeRun(RunKind::Text, base, begin, i - begin));
        if (i < text.size()) runs.push_back(makeRun(RunKind::LineBreak, base, i, 1));
        begin = i + 1;
    }
}

} // namespace isles
