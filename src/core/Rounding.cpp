#include "core/Rounding.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace isles {

namespace {

// Rounds half to even at `decimals` places and prints; "-0" becomes "0".
std::string fixedText(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

} // namespace

int nearest(float v) {
    if (std::isnan(v)) return 0;
    const double d = v;
    double r = std::floor(d);
    const double fraction = d - r;  // exact for binary floating point
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(r);
}

int addSaturated(int a, int b) {
    const long long sum = (long long)a + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}

std::string textF0(int v) { return std::to_string(v); }

// printf rounds the exact binary value, so a true half goes to the even neighbour like nearest().
std::string textF0(float v) { return fixedText(v, 0); }

std::string textF1(float v) { return fixedText(v, 1); }

} // namespace isles
