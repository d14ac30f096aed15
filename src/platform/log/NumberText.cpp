/*
 * Writes a float by finding the fewest digits that read back as the same value, laying them out in
 * plain and in scientific form, and keeping the shorter. Reading goes the other way: the text is
 * checked by hand against the accepted form, and only then converted by strtof.
 */
#include "platform/log/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace isles {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits (no dot) and the decimal exponent of the shortest round-tripping form.
void shortestDigits(float value, std::string& digits, int& exponent) {
    char buf[40];
    // Nine significant digits are enough for any float, so the search always ends. 12.5 fails with
    // one and two digits and stops at "1.25e+01", giving digits "125" and exponent 1.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(value));
        if (std::strtof(buf, nullptr) == value || precision == 9) break;
    }
    // buf is "d.ddde[+-]xx" (or "de[+-]xx").
    const char* p = buf;
    digits.clear();
    for (; *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

} // namespace

std::string floatText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0f
    // becomes "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return sign + "0";

    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const int count = int(digits.size());

    std::string fixed;
    // The exponent is the place of the first digit, so no digit falls behind the dot when it
    // reaches count - 1.
    if (exponent >= count - 1) {
        // A whole number: as long as the padded digits either way, and the exact value reads closest.
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", double(std::fabs(value)));
        fixed = whole;
    } else if (exponent >= 0) {
        // Digits "125" with exponent 1 split after two digits into "12.5".
        fixed = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
    } else {
        // Digits "5" with exponent -2 get one zero after the dot: "0.05".
        fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += tail;

    // A tie goes to the plain form: 0.001 stays "0.001" against "1e-03", while 0.0001 becomes
    // "1e-04".
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool parseFloat(std::string_view text, float& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') ++i;
    std::size_t mantissaDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++mantissaDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++mantissaDigits;
    }
    // Digits on either side of the dot count, so "5." and ".5" pass and "." or "-" alone does not.
    if (mantissaDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < n && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != n) return false;

    // strtof needs a terminated string, which a view does not promise.
    const std::string copy(text);
    const float parsed = std::strtof(copy.c_str(), nullptr);
    // Text such as "1e99" is well formed but overflows to infinity, so it is refused here.
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

} // namespace isles
