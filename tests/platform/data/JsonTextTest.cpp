#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"

using namespace isles;

namespace {

// The values as nlohmann-json sees them, number kinds included, so a value read differently shows.
std::string typed(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::object: {
        std::string s = "{";
        for (auto it = j.begin(); it != j.end(); ++it) s += nlohmann::json(it.key()).dump() + ":" + typed(it.value()) + ",";
        return s + "}";
    }
    case nlohmann::json::value_t::array: {
        std::string s = "[";
        for (const auto& e : j) s += typed(e) + ",";
        return s + "]";
    }
    case nlohmann::json::value_t::number_float: return "f" + j.dump();
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_integer: return "i" + j.dump();
    default: return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

} // namespace

// Scene data is read by one library and its broken text explained by another: both must take the
// same texts, with the same values, and every refusal must carry the explaining library's message.
TEST(JsonText, ReadsWhatNlohmannJsonReadsWithTheSameValues) {
    const std::string texts[] = {
        R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})",
        R"({"k": 1, "k": 2, "k": 3})",  // of a key written twice the last counts
        "\xEF\xBB\xBF{\"bom\": 1}",
        R"(["\u00e9", "\ud83d\ude00", "tab\tescaped\\n", "\u0000 inside"])",
        R"([0, -0, -0.0, 1.0, 1e5, 1E-5, 0.1, 3.141592653589793238462643383279, 1.7976931348623157e308, 5e-324, 1e-400])",
        R"([4294967295, 4294967296, -2147483649, 9223372036854775807, 9223372036854775808])",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])",
        R"([0e40, 0.000e400, -0e0, 1e308, 2.2250738585072011e-308, 123456789012345678901234567890])",
        R"([1e309])",
        R"("\udc00")",     // half a surrogate pair, alone
        R"("\ud800")",
        R"("\ud800x")",
        "\"\xC3\xA9 raw UTF-8\"",
        "\"\xFF\"",         // not UTF-8
        "\"\xC0\xAF\"",     // an overlong form
        "\"\xED\xA0\x80\"", // a surrogate written as UTF-8
        "\"a\x01\"",        // a control character in a string
        "\"a text longer than the string's own buffer\xF0",  // a character cut short by the end
        "[\"\xE9\"]",        // not UTF-8 (Latin-1)
        std::string("[1]\0[2]", 8),
        R"([1e400])",
        R"([1,])",
        R"({"a": 1,})",
        R"({"a" 1})",
        "[1] 2",
        "",
        "  ",
        std::string("[1, \0 2]", 8),
        R"([NaN])",
        R"(// a comment
           [1])",
        R"([01])",
        R"([1.])",
        R"([-])",
    };
    for (const std::string& text : texts) {
        JsonDocument doc;
        std::string error;
        const bool ok = parseJsonText(text, doc, error);
        try {
            const nlohmann::json expected = nlohmann::json::parse(text);
            ASSERT_TRUE(ok) << text << ": " << error;
            EXPECT_EQ(typed(toNlohmannJson(doc)), typed(expected)) << text;
        } catch (const nlohmann::json::exception& e) {
            EXPECT_FALSE(ok) << text;
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << text << ": " << error;
            EXPECT_FALSE(error.empty()) << text;
        }
    }
}

TEST(JsonText, DescribesAndFindsValues) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(parseJsonText(R"({"z": 1e39, "a": [1, "two"], "a": {"y": 2, "b": 3}, "s": ")" + std::string(50, 'x') + "\"}",
                              doc, error))
        << error;
    EXPECT_EQ(describeJson(*jsonFind(doc, "z")), "1e+39");
    EXPECT_EQ(describeJson(*jsonFind(doc, "a")), R"({"b":3,"y":2})");  // the last "a", keys in order
    EXPECT_EQ(describeJson(*jsonFind(doc, "s")), "\"" + std::string(36, 'x') + "...");
    EXPECT_EQ(jsonFind(doc, "missing"), nullptr);
    const std::vector<std::string_view> keys = jsonKeys(doc);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"a", "s", "z"}));
    float f = 0;
    EXPECT_FALSE(jsonToFloat(*jsonFind(doc, "z"), f));
    EXPECT_TRUE(jsonToFloat((*jsonFind(doc, "a"))["y"], f));
    EXPECT_EQ(f, 2.0f);
}
