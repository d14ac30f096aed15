#pragma once
// Number helpers shared by the whole game: the one float-to-int rounding, saturating whole-number
// arithmetic, and the texts numbers are shown with.
#include <string>

namespace isles {

// Nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Values beyond the int range give the range's end; NaN gives 0.
int nearest(float v);

// a + b, held at the int range's ends instead of overflowing.
int addSaturated(int a, int b);

// Whole-number text ("F0"): digits, a leading "-" for negatives, no separators, no decimals.
std::string textF0(int v);
std::string textF0(float v);
// The same with one decimal ("F1"), "." as the decimal point: 2.25 -> "2.2", -0.5 -> "-0.5".
std::string textF1(float v);

} // namespace isles
