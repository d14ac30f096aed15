// Float text must read and write exactly as the standard library's shortest round-trip form does,
// on builds whose library lacks the float overloads of std::to_chars and std::from_chars.
#include "platform/log/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace isles {
namespace {

// The reference text for the comparisons below. std::to_chars writes no terminating zero, so the
// string's length comes from r.ptr.
std::string standardText(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

TEST(NumberText, WritesTheStandardShortestForm) {
    const float table[] = {0.0f, -0.0f, 1.0f, 2.0f, -0.5f, 0.1f, 1.0166667f, 1.0f / 3.0f, 100.0f, 1234567.0f,
                           1e7f, 1e20f, 1.5e-5f, 0.0001f, 123456789.0f, 3.4028235e38f,
                           std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()};
    for (float v : table) EXPECT_EQ(floatText(v), standardText(v)) << standardText(v);
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "nan");

    // The fixed seed repeats the same 20,000 bit patterns on each run, so a failure can be
    // reproduced from the printed bits.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = random();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaN have text forms but parseFloat refuses them, so they cannot make the
        // round trip.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(floatText(v), standardText(v)) << "bits " << bits;
        float back = 0;
        ASSERT_TRUE(parseFloat(floatText(v), back));
        // Comparing bytes instead of values also catches a lost sign on zero, because -0.0f ==
        // 0.0f is true.
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << floatText(v);
    }
}

TEST(NumberText, ReadsWholeDecimalNumbersOnly) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // The whole text must be a number: spaces, a leading plus, hex and a bare exponent are
    // refused. So is 1e39, which is beyond the largest float, about 3.4e38, and must not turn into
    // infinity.
    const Case cases[] = {
        {"0", true, 0.0f},       {"-2.5", true, -2.5f},  {".5", true, 0.5f},      {"5.", true, 5.0f},
        {"1e3", true, 1000.0f},  {"1E-2", true, 0.01f},  {"2e+1", true, 20.0f},   {"0.1", true, 0.1f},
        {"", false, 0},          {"-", false, 0},        {".", false, 0},         {"+1", false, 0},
        {" 1", false, 0},        {"1 ", false, 0},       {"0x10", false, 0},      {"1e", false, 0},
        {"1e+", false, 0},       {"inf", false, 0},      {"nan", false, 0},       {"1e39", false, 0},
        {"1,5", false, 0},       {"--1", false, 0},      {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        // 42 is no case's expected value, so finding it afterwards proves that a refused text left
        // the output untouched.
        float value = 42.0f;
        EXPECT_EQ(parseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 42.0f) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace isles
