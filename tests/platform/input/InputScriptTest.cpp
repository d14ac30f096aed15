/*
 * Tests the text format for scripted input and the backend that plays it. parseInputScript turns
 * lines of time, verb and arguments into timed events and returns an empty string on success or an
 * error naming the source, line and cause. Failure leaves the caller's events as they were, and
 * ScriptedInputBackend keeps its earlier script in the same way. The file test writes a temporary
 * script into the build folder and removes it at the end.
 */
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace isles {
namespace {

TEST(InputScript, ReadsEveryVerbAndSkipsCommentsAndBlankLines) {
    // The text mixes a trailing comment, a CRLF ending, tabs as separators, a line of spaces and a
    // last line with no line break. Two events share 2.25, since times may repeat but not go back.
    const char* text =
        "# a tap, a drag and the reload key\n"
        "\n"
        "0.5 down 10 20   # finger lands\r\n"
        "\t0.5\tmove 11.5 -3\n"
        "   \n"
        "1 up\n"
        "2.25 key R\n"
        "2.25 key space";
    std::vector<TimedInputEvent> events;
    ASSERT_EQ(parseInputScript(text, events), "");
    ASSERT_EQ(events.size(), 5u);

    EXPECT_EQ(events[0].time, 0.5f);
    EXPECT_EQ(events[0].event.kind, InputEventKind::Down);
    EXPECT_EQ(events[0].event.position, glm::vec2(10, 20));
    EXPECT_EQ(events[1].event.kind, InputEventKind::Move);
    EXPECT_EQ(events[1].event.position, glm::vec2(11.5f, -3));
    EXPECT_EQ(events[2].time, 1.0f);
    EXPECT_EQ(events[2].event.kind, InputEventKind::Up);
    EXPECT_EQ(events[3].time, 2.25f);
    EXPECT_EQ(events[3].event.kind, InputEventKind::Key);
    EXPECT_EQ(events[3].event.key, "r"); // key names are lower-cased like the window backend's
    EXPECT_EQ(events[4].event.key, "space");
}

TEST(InputScript, EmptyOrCommentOnlyScriptHasNoEvents) {
    // Starting with one event shows that a successful parse replaces the old contents even when it
    // finds nothing.
    std::vector<TimedInputEvent> events{TimedInputEvent{}};
    EXPECT_EQ(parseInputScript("# nothing\n\n", events), "");
    EXPECT_TRUE(events.empty());
}

// The line number starts at 1 and counts comments and blank lines; reason is a fragment of the
// expected message, not all of it.
struct Malformed {
    const char* text;
    int line;
    const char* reason;
};

class InputScriptMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(InputScriptMalformed, NamesTheLineAndLeavesTheOutputAlone) {
    const Malformed& c = GetParam();
    // The single placeholder event must survive the failed parse, even when earlier lines of the
    // script were valid.
    std::vector<TimedInputEvent> events{TimedInputEvent{}};
    const std::string error = parseInputScript(c.text, events, "taps.txt");

    // The offending line, as written, without its line break.
    std::string_view rest = c.text;
    for (int i = 1; i < c.line; ++i) rest = rest.substr(rest.find('\n') + 1);
    const std::string line(rest.substr(0, rest.find('\n')));

    EXPECT_NE(error.find("taps.txt line " + std::to_string(c.line) + ":"), std::string::npos) << error;
    EXPECT_NE(error.find("\"" + line + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptMalformed,
    testing::Values(Malformed{"0 down 1 1\n1 jump 3 4", 2, "unknown verb 'jump'"},
                    Malformed{"# header\n0 DOWN 1 1", 2, "unknown verb 'DOWN'"},
                    Malformed{"0.5", 1, "missing verb"},
                    Malformed{"0 down 5", 1, "'down' needs X and Y"},
                    Malformed{"0 move", 1, "'move' needs X and Y"},
                    Malformed{"0 key", 1, "'key' needs a key name"},
                    Malformed{"soon down 1 1", 1, "time 'soon' is not a number"},
                    Malformed{"1.5s up", 1, "time '1.5s' is not a number"},
                    Malformed{"nan up", 1, "is not a number"},
                    Malformed{"0 down x 1", 1, "X 'x' is not a number"},
                    Malformed{"0 down 1 inf", 1, "Y 'inf' is not a number"},
                    Malformed{"-0.1 up", 1, "negative"},
                    Malformed{"0 down 1 1\n2 move 2 2\n\n1 up", 4, "earlier than the line before"},
                    Malformed{"0 up now", 1, "extra field 'now'"},
                    Malformed{"0 down 1 2 3", 1, "extra field '3'"},
                    Malformed{"0 key left shift", 1, "extra field 'shift'"}));

// A byte-order mark is not part of the first line; a huge line gives a short error that still says
// where and what.
TEST(InputScript, SkipsAByteOrderMarkAndQuotesLongLinesShort) {
    std::vector<TimedInputEvent> events;
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and the 0 of 0.5 would become part of it.
    EXPECT_EQ(parseInputScript("\xEF\xBB\xBF" "0.5 down 1 2\n1 up\n", events), "");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].time, 0.5f);

    const std::string huge = "1 up " + std::string(5'000'000, 'x');
    const std::string error = parseInputScript(huge, events, "taps.txt");
    EXPECT_LT(error.size(), 300u);
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(error.rfind("taps.txt line 1: extra field 'xxxx", 0), 0u) << error.substr(0, 300);
    EXPECT_NE(error.find("(5000000 bytes)"), std::string::npos);
    EXPECT_NE(error.find("(5000005 bytes)\""), std::string::npos);
}

TEST(ScriptedInputBackend, FailedLoadKeepsTheScriptInPlace) {
    ScriptedInputBackend backend;
    ASSERT_EQ(backend.load("1 key a"), "");
    // The second script fails on its second line because 1 is before 2, so not even the valid "b"
    // may replace "a".
    EXPECT_NE(backend.load("2 key b\n1 key c"), "");

    std::vector<InputEvent> out;
    backend.poll(5.0f, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, "a");
}

TEST(ScriptedInputBackend, LoadFileReportsAMissingFileAndNamesTheFileInParseErrors) {
    ScriptedInputBackend backend;
    const std::string missing = std::string(ISLES_BINARY_DIR) + "/no-such-input-script.txt";
    EXPECT_EQ(backend.loadFile(missing), "cannot open input script '" + missing + "'");
    // ISLES_BINARY_DIR must be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(backend.loadFile(ISLES_BINARY_DIR), "input script '" ISLES_BINARY_DIR "' is a folder, not a file");
    EXPECT_EQ(backend.loadFile(""), "no input script path given");

    const std::string path = std::string(ISLES_BINARY_DIR) + "/input-script-test.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before loadFile opens it.
    std::ofstream(path) << "0 down 1 1\n0.5 up\n";
    EXPECT_EQ(backend.loadFile(path), "");
    EXPECT_EQ(backend.endTime(), 0.5f);

    std::ofstream(path) << "0 down 1 1\n0.5 lift\n";
    EXPECT_EQ(backend.loadFile(path).rfind(path + " line 2: unknown verb 'lift'", 0), 0u);
    std::remove(path.c_str());
}

} // namespace
} // namespace isles
