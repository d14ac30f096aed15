#pragma once
// Float numbers to and from text, the same on every standard library and independent of the locale.
#include <string>
#include <string_view>

namespace isles {

// The shortest text that reads back as the same float, in the plain form "1.0166667", "2", "-0.5",
// switching to "1e+20" only where that is shorter. Infinities and NaN read "inf", "-inf", "nan".
std::string floatText(float value);

// Reads the whole of `text` as a decimal number: an optional '-', digits with an optional '.', an
// optional exponent. No spaces, no '+' in front, no hex. False (and `value` untouched) when the text
// is not such a number or its value does not fit a float.
bool parseFloat(std::string_view text, float& value);

} // namespace isles
