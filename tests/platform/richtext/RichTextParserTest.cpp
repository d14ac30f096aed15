/*
 * Parses marked-up text into runs of text, sprites and line breaks, and compares them with a short
 * written form. Text goes through the parser with a fixed base style, then a helper prints each
 * run and names just the style parts that differ from that base. The tables hold input and
 * expected output side by side. Named colours live in shared storage, so the fixture empties it
 * around each test.
 */
#include "platform/richtext/RichTextParser.h"
#include "platform/richtext/RichTextStyles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace isles {
namespace {

// Size 36, the default colour and not bold. A run printed without a prefix has exactly this style.
const TextStyle kBase{36.0f, Rgba{}, false};

// Runs written compactly: a style prefix where it differs from the base (b = bold, sN = size,
// #RRGGBBAA = colour), then "text", spriteN or \n; runs separated by " | ".
std::string describe(std::string_view text, const std::vector<TextRun>& runs) {
    // Text runs hold an offset and a length, not characters, so the text passed here must be the
    // same one that was parsed.
    std::string out;
    for (const TextRun& run : runs) {
        if (!out.empty()) out += " | ";
        if (run.style.bold) out += "b ";
        if (run.style.size != kBase.size) {
            // The %g format drops trailing zeros, so 28.8 prints as s28.8 and 40 as s40, which is
            // how the tables write them.
            char size[32];
            std::snprintf(size, sizeof size, "s%g ", run.style.size);
            out += size;
        }
        if (run.style.color != kBase.color) {
            // The longest result is a hash, eight digits, a space and the terminator, 11 bytes in
            // all.
            char color[16];
            std::snprintf(color, sizeof color, "#%02X%02X%02X%02X ", run.style.color.r, run.style.color.g,
                          run.style.color.b, run.style.color.a);
            out += color;
        }
        switch (run.kind) {
        case RunKind::Text: out += "\"" + std::string(text.substr(run.begin, run.length)) + "\""; break;
        case RunKind::Sprite: out += "sprite" + std::to_string(run.sprite); break;
        case RunKind::LineBreak: out += "\\n"; break;
        }
    }
    return out;
}

// Returns an owned string, so nothing refers to the runs or the text after the call.
std::string parsed(std::string_view text) {
    std::vector<TextRun> runs;
    parseRichText(text, kBase, runs);
    return describe(text, runs);
}

struct Case {
    const char* text;
    const char* runs;
};

class RichTextParserTest : public ::testing::Test {
protected:
    // Clearing before a test guards against colours left by other suites in the same program, and
    // clearing after it keeps this test's colours from reaching them.
    void SetUp() override { RichTextStyles::clearColors(); }
    void TearDown() override { RichTextStyles::clearColors(); }
};

// Every form the game writes, with typical values filled in (large size 65, a colour value).
TEST_F(RichTextParserTest, GameStringsParseToTheirRuns) {
    // 255, 77, 77 is FF4D4D, so the entry using this name and the one with the hex value must give
    // identical runs.
    RichTextStyles::setColor("notEnough", Rgba{255, 77, 77, 255});
    // A run ends where the style changes or a picture or break occurs. In the P1 entries the
    // colour opens before the break, so the break and the picture carry it too, and the later bold
    // and size tags are added to it for " 0/20". The closing tags may overlap or contain a space
    // before the bracket, as in the Sawmill and P6.5 entries.
    const Case cases[] = {
        {"<SIZE=37>FULL !</SIZE>\n19/20", "s37 \"FULL !\" | \\n | \"19/20\""},
        {"12<size=28.8>/10</size>", "\"12\" | s28.8 \"/10\""},
        {"Sawmill<color=#0081FF><b> LVL 2</color></b>", "\"Sawmill\" | b #0081FFFF \" LVL 2\""},
        {"P1_Collect <b>Wood</b><color=notEnough>\n<sprite=0><b><size=65> 0/20",
         "\"P1_Collect \" | b \"Wood\" | #FF4D4DFF \\n | #FF4D4DFF sprite0 | b s65 #FF4D4DFF \" 0/20\""},
        {"P1_Collect <b>Wood</b><color=#FF4D4D>\n<sprite=0><b><size=65> 0/20",
         "\"P1_Collect \" | b \"Wood\" | #FF4D4DFF \\n | #FF4D4DFF sprite0 | b s65 #FF4D4DFF \" 0/20\""},
        {"P2_Unlock <b>New Island</b>\n<sprite=0><b><size=65> 25/20",
         "\"P2_Unlock \" | b \"New Island\" | \\n | sprite0 | b s65 \" 25/20\""},
        {"P3_Collect <b>Wood</b>\n<size=65><sprite=0>3/8",
         "\"P3_Collect \" | b \"Wood\" | \\n | s65 sprite0 | s65 \"3/8\""},
        {"P4_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1>",
         "\"P4_Sell \" | b \"Wood\" | \" \" | sprite0 | \" to get \" | b \"Coins\" | \" \" | sprite1"},
        {"P5_Use <b>Coins</b> <sprite=1> to unlock New Island !",
         "\"P5_Use \" | b \"Coins\" | \" \" | sprite1 | \" to unlock New Island !\""},
        {"P6.5_Use <b>Wood</b > <sprite=0> to unlock Sawmill Island!\n<size=65><sprite=0>30/30",
         "\"P6.5_Use \" | b \"Wood\" | \" \" | sprite0 | \" to unlock Sawmill Island!\" | \\n | s65 sprite0 | s65 \"30/30\""},
        {"P7_Use <b>Wood</b > <sprite=0> to unlock Market Island!\n<size=65><sprite=0>12/60",
         "\"P7_Use \" | b \"Wood\" | \" \" | sprite0 | \" to unlock Market Island!\" | \\n | s65 sprite0 | s65 \"12/60\""},
        {"P8_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1> to unlock Wood Worker Island!\n<size=65>"
         "<sprite=1>7/100",
         "\"P8_Sell \" | b \"Wood\" | \" \" | sprite0 | \" to get \" | b \"Coins\" | \" \" | sprite1 | "
         "\" to unlock Wood Worker Island!\" | \\n | s65 sprite1 | s65 \"7/100\""},
        {"P9_Use <b>Coins</b> <sprite=1> to unlock Storage!",
         "\"P9_Use \" | b \"Coins\" | \" \" | sprite1 | \" to unlock Storage!\""},
        {"P10_Sell<b> Wood</b> <sprite=0> to get<b> Coins</b> <sprite=1> to unlock Stone Mine Island!\n<size=65>"
         "<sprite=1>4/50",
         "\"P10_Sell\" | b \" Wood\" | \" \" | sprite0 | \" to get\" | b \" Coins\" | \" \" | sprite1 | "
         "\" to unlock Stone Mine Island!\" | \\n | s65 sprite1 | s65 \"4/50\""},
        {"P10.5_Use <b>Coins</b> <sprite=1> to unlock Stone Mine!\n<size=65><sprite=1>50/50",
         "\"P10.5_Use \" | b \"Coins\" | \" \" | sprite1 | \" to unlock Stone Mine!\" | \\n | s65 sprite1 | s65 \"50/50\""},
        {"P11_Collect <b>Stone</b> <sprite=2>\n<size=65><sprite=2>0/40",
         "\"P11_Collect \" | b \"Stone\" | \" \" | sprite2 | \\n | s65 sprite2 | s65 \"0/40\""},
        {"P12_Unlock new island", "\"P12_Unlock new island\""},
        {"P13_Explore the world and Have Fun\n<size=65><sprite=15>",
         "\"P13_Explore the world and Have Fun\" | \\n | s65 sprite15"},
        {"Mode: 2\nCamera Speed: 1.50", "\"Mode: 2\" | \\n | \"Camera Speed: 1.50\""},
        {"+12", "\"+12\""},
        {"75%", "\"75%\""},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.runs) << c.text;
}

// Nothing here fails or throws; each form renders the way its comment says.
TEST_F(RichTextParserTest, OddMarkupRendersSensibly) {
    // A tag with an unusable value still counts as opened. In the entry with size 50 and then abc,
    // the first closing ends the abc tag, so y stays at 50 and z returns to the base. Percentages
    // are taken of the base size, so 50% of 36 gives 18, and 1e9 is limited to 1000. A second
    // opening bracket before the closing one leaves the first as text, as in "<size=2<b>x".
    // Recognised tags split the text even when they change nothing, while unknown ones stay inside
    // a single run.
    const Case cases[] = {
        {"", ""},
        {"<sprite=3>", "sprite3"},
        {"<b>open <size=50>and open", "b \"open \" | b s50 \"and open\""}, // open tags run to the end
        {"</b></size></color>x", "\"x\""},                                 // closings with nothing open
        {"<B>x</B >y</B\t>z", "b \"x\" | \"y\" | \"z\""},                 // case and stray spaces
        {"<size = 40 >x", "s40 \"x\""},
        {"< b>x</ b>", "\"< b>x</ b>\""},                                 // but none before the name
        {"<color=\"#00FF00\">x", "#00FF00FF \"x\""},                        // quoted value
        {"<i>x</i> <u>", "\"<i>x</i> <u>\""},                               // unknown tags stay as written
        {"a < b > c <3", "\"a < b > c <3\""},
        {"x<b", "\"x<b\""},                                                 // cut-off tags stay as written
        {"<size=12", "\"<size=12\""},
        {"<size=2<b>x", "\"<size=2\" | b \"x\""},
        {"<size=abc>x</size>y", "\"x\" | \"y\""},                           // unusable values change nothing
        {"<size=50><size=abc>x</size>y</size>z", "s50 \"x\" | s50 \"y\" | \"z\""}, // ...but still pair up
        {"<size=0>a<size=-5>b<size=>c<size>d", "\"a\" | \"b\" | \"c\" | \"d\""},
        {"<size=1e9>x", "s1000 \"x\""},
        {"<size=50%>x", "s18 \"x\""},
        {"<size=40px>x", "s40 \"x\""},
        {"<color=#12345>a<color=nosuch>b<color>c", "\"a\" | \"b\" | \"c\""},
        {"<color=red>a<color=blue>b</color>c</color>d", "#FF0000FF \"a\" | #0000FFFF \"b\" | #FF0000FF \"c\" | \"d\""},
        {"<sprite=-1>a<sprite=abc>b<sprite>c<sprite=99999999999>d</sprite>", "\"a\" | \"b\" | \"c\" | \"d\""},
        {"<b></b>\n\n", "\\n | \\n"},
        {"<size=40>a\n</size>b", "s40 \"a\" | s40 \\n | \"b\""}, // a line break carries the style it stands in
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.runs) << c.text;
}

TEST_F(RichTextParserTest, NestingDeeperThanTheStackStillUnwindsToTheBase) {
    std::string text;
    // Sizes run from 11 to 50, each nested in the one before.
    for (int i = 1; i <= 40; ++i) text += "<size=" + std::to_string(i + 10) + ">";
    text += "deep";
    for (int i = 0; i < 40; ++i) text += "</size>";
    text += "out";
    std::vector<TextRun> runs;
    parseRichText(text, kBase, runs);
    // The 80 tags produce no runs of their own, so just the two words remain. The assert protects
    // the indexing below.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].style.size, 50.0f); // the innermost value applies
    EXPECT_EQ(runs[1].style, kBase);
}

TEST_F(RichTextParserTest, PlainTextShowsTagsAndBreaksLines) {
    const std::string text = "<b>x</b>\ny\n";
    std::vector<TextRun> runs;
    parsePlainText(text, kBase, runs);
    // The final break is the last run; no empty text run follows it.
    EXPECT_EQ(describe(text, runs), "\"<b>x</b>\" | \\n | \"y\" | \\n");
}

TEST_F(RichTextParserTest, ColourValues) {
    struct ColourCase {
        const char* value;
        // An empty optional means that the value is not a colour. In markup, such a value leaves
        // the current colour as it was.
        std::optional<Rgba> expected;
    };
    RichTextStyles::setColor("warn", Rgba{1, 2, 3, 4});
    RichTextStyles::setColor("red", Rgba{9, 9, 9, 9}); // a stored value wins over the built-in name
    RichTextStyles::setColor("warn", Rgba{5, 6, 7, 8}); // and the last one stored wins
    // Short forms double each digit, so #F80 reads as FF, 88, 00, and a fourth digit does the same
    // for alpha. Without alpha digits the colour is opaque. Five digits, a non-hex digit or a lone
    // hash are refused as a whole.
    const ColourCase cases[] = {
        {"#0081FF", Rgba{0x00, 0x81, 0xFF, 0xFF}},
        {"#0081ff80", Rgba{0x00, 0x81, 0xFF, 0x80}},
        {"#F80", Rgba{0xFF, 0x88, 0x00, 0xFF}},
        {"#F808", Rgba{0xFF, 0x88, 0x00, 0x88}},
        {"warn", Rgba{5, 6, 7, 8}},
        {"Warn", std::nullopt}, // stored values match exactly
        {"red", Rgba{9, 9, 9, 9}},
        {"ORANGE", Rgba{255, 128, 0, 255}}, // built-in names in any case
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const ColourCase& c : cases) EXPECT_EQ(RichTextStyles::parseColor(c.value), c.expected) << c.value;

    // Clearing removes the stored red that hid the built-in one, so the same name now gives 255,
    // 0, 0.
    RichTextStyles::clearColors();
    EXPECT_EQ(RichTextStyles::parseColor("red"), (Rgba{255, 0, 0, 255}));
}

} // namespace
} // namespace isles
