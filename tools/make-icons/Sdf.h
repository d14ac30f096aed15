#pragma once
// Signed distance functions for the icon shapes (negative inside), all in design units.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"

namespace icons {

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec a) { return std::sqrt(dot(a, a)); }

inline Shape circle(Vec c, float r) {
    return [=](Vec p) { return length(p - c) - r; };
}

// An axis-parallel ellipse; the distance is approximate but exact enough for a one-pixel edge.
inline Shape ellipse(Vec c, Vec radii) {
    return [=](Vec p) {
        const Vec q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        return (length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

// A box around `c` with half sizes `half` and corners rounded by `radius`.
inline Shape box(Vec c, Vec half, float radius = 0.0f) {
    return [=](Vec p) {
        const Vec d{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
        const Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

// A stroke from a to b with round ends.
inline Shape segment(Vec a, Vec b, float r) {
    return [=](Vec p) {
        const Vec pa = p - a, ba = b - a;
        const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
        return length(pa - ba * h) - r;
    };
}

inline Shape ring(Vec c, float r, float thickness) {
    return [=](Vec p) { return std::fabs(length(p - c) - r) - thickness / 2; };
}

// Any simple polygon, points in order.
inline Shape polygon(std::vector<Vec> v) {
    return [v = std::move(v)](Vec p) {
        float d = dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec e = v[j] - v[i], w = p - v[i];
            const Vec b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            d = std::min(d, dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

inline std::vector<Vec> starPoints(Vec c, float outer, float inner, int points, float turn = 0.0f) {
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + float(i) * 3.14159265f / float(points) - 3.14159265f / 2;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

inline Shape unite(Shape a, Shape b) {
    return [=](Vec p) { return std::min(a(p), b(p)); };
}
inline Shape unite(std::vector<Shape> all) {
    return [all = std::move(all)](Vec p) {
        float d = 1e9f;
        for (const Shape& s : all) d = std::min(d, s(p));
        return d;
    };
}
inline Shape intersect(Shape a, Shape b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}
inline Shape cut(Shape a, Shape hole) {
    return [=](Vec p) { return std::max(a(p), -hole(p)); };
}
// Grows a shape (negative amounts shrink it); growing rounds its corners.
inline Shape grow(Shape a, float amount) {
    return [=](Vec p) { return a(p) - amount; };
}
// The shape turned by `degrees` (clockwise on screen) around `c`.
inline Shape turned(Shape a, Vec c, float degrees) {
    const float r = -degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    return [=](Vec p) {
        const Vec d = p - c;
        return a({c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs});
    };
}
// The half plane y < limit.
inline Shape above(float limit) {
    return [=](Vec p) { return p.y - limit; };
}

// A top-to-bottom blend between two colours over [y0, y1].
inline Paint vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](Vec p) {
        const float t = std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f);
        return Colour{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    };
}

} // namespace icons
