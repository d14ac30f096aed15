/*
 * Tests whether two placed shapes overlap, giving depth and normal, and finds where a ray enters a
 * shape. A round shape is a core segment with a radius, and a sphere is the case where both ends
 * coincide; a box is a centre with axes and half extents. findContact and raycastShape choose the
 * routine by kind, and closestPointsOnSegments supports the round cases. Nothing is kept between
 * calls, and output arguments have meaning only when the result is true.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace isles::physics {
namespace {

// Most uses compare it with squared lengths, where it stands for a length of 1e-6; a few compare
// it with a single direction component.
constexpr float kTiny = 1e-12f;

glm::vec3 fallbackNormal(const WorldShape& s, const WorldShape& t) {
    // Two round shapes whose cores meet: push apart across the first core that has a direction,
    // preferring a horizontal push for upright capsules.
    glm::vec3 axis = s.b - s.a;
    if (glm::dot(axis, axis) <= kTiny) axis = t.b - t.a;
    if (glm::dot(axis, axis) <= kTiny) return {0.0f, 1.0f, 0.0f};
    // An upright core crossed with Z gives an X direction, so the push is horizontal. A core along
    // Z gives zero here and is crossed with X instead, which pushes along Y.
    glm::vec3 n = glm::cross(axis, glm::vec3(0.0f, 0.0f, 1.0f));
    if (glm::dot(n, n) <= kTiny) n = glm::cross(axis, glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::normalize(n);
}

// The normal points from s to t. Radii 0.5 and 0.3 with cores 0.6 apart give a depth of 0.2;
// shapes that exactly touch are not in contact. Below a distance of 1e-6 the direction between the
// cores is too unreliable to normalize.
bool roundRound(const WorldShape& s, const WorldShape& t, Contact& out) {
    glm::vec3 c1, c2;
    closestPointsOnSegments(s.a, s.b, t.a, t.b, c1, c2);
    const glm::vec3 d = c2 - c1;
    const float dist2 = glm::dot(d, d);
    const float reach = s.radius + t.radius;
    if (dist2 >= reach * reach) return false;
    const float dist = std::sqrt(dist2);
    out.normal = dist > 1e-6f ? d / dist : fallbackNormal(s, t);
    out.depth = reach - dist;
    return true;
}

float distance2ToBox(glm::vec3 p, glm::vec3 h) {
    const glm::vec3 diff = p - glm::clamp(p, -h, h);
    return glm::dot(diff, diff);
}

// Parameter of the point of segment p(t) = pa + t * d, t in [0, 1], closest to the box [-h, h].
// The squared distance is convex and piecewise quadratic between the slab crossings, so each piece
// is minimised in closed form.
float closestParamToBox(glm::vec3 pa, glm::vec3 d, glm::vec3 h) {
    // Two ends plus at most two slab crossings on each of three axes fill exactly eight entries.
    float ts[8];
    int n = 0;
    ts[n++] = 0.0f;
    ts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) <= kTiny) continue;
        for (float side : {-h[i], h[i]}) {
            const float t = (side - pa[i]) / d[i];
            if (t > 0.0f && t < 1.0f) ts[n++] = t;
        }
    }
    std::sort(ts, ts + n);

    float bestT = 0.0f;
    float best = distance2ToBox(pa, h);
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = ts[k], t1 = ts[k + 1];
        if (t1 <= t0) continue;
        // No crossing lies inside a piece, so its midpoint tells for the whole piece which side of
        // each slab it is on.
        const float mid = 0.5f * (t0 + t1);
        float num = 0.0f, den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float p = pa[i] + mid * d[i];
            if (p > h[i]) {
                // Setting the derivative of the squared distance to zero gives t = -num / den,
                // summed over the axes on which the piece is outside. For pa.x = 3, d.x = -4 and
                // h.x = 1, num is -8 and den 16, so t is 0.5 and the point is at x = 1, on the
                // face.
                num += d[i] * (pa[i] - h[i]);
                den += d[i] * d[i];
            } else if (p < -h[i]) {
                num += d[i] * (pa[i] + h[i]);
                den += d[i] * d[i];
            }
        }
        // A zero den means the distance does not change along the piece, so its start serves as
        // well as any other point.
        const float t = den > 0.0f ? std::clamp(-num / den, t0, t1) : t0;
        for (float candidate : {t, t1}) {
            const float dist2 = distance2ToBox(pa + candidate * d, h);
            // At equal distance the earlier parameter stays, so a core that passes through the box
            // reports the first point found inside it.
            if (dist2 < best) {
                best = dist2;
                bestT = candidate;
            }
        }
    }
    return bestT;
}

// Normal from the box toward the round shape.
bool boxRound(const WorldShape& box, const WorldShape& round, Contact& out) {
    // The axes are orthonormal, so the transpose is the inverse rotation. In this frame the box is
    // centred on the origin and a clamp finds its nearest point.
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 h = box.halfExtents;
    const glm::vec3 pa = toLocal * (round.a - box.a);
    const glm::vec3 pb = toLocal * (round.b - box.a);
    const glm::vec3 d = pb - pa;
    const glm::vec3 p = pa + closestParamToBox(pa, d, h) * d;
    const glm::vec3 diff = p - glm::clamp(p, -h, h);
    const float dist2 = glm::dot(diff, diff);
    const float r = round.radius;
    if (dist2 >= r * r) return false;
    if (dist2 > kTiny) {
        const float dist = std::sqrt(dist2);
        out.normal = box.axes * (diff / dist);
        out.depth = r - dist;
        return true;
    }
    // The core reaches inside the box: leave through the face that needs the least travel.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(pa[i], pb[i]);
        const float hi = std::max(pa[i], pb[i]);
        // The whole core has to clear the face, so the end farthest from it counts, plus the
        // radius. With h 1, core ends at -0.2 and 0.4 and radius 0.3, leaving upward takes 1.5 and
        // downward 1.7, so up wins.
        const float up = h[i] - lo + r;
        const float down = hi + h[i] + r;
        if (up < best) {
            best = up;
            out.normal = box.axes[i];
        }
        if (down < best) {
            best = down;
            out.normal = -box.axes[i];
        }
    }
    out.depth = best;
    return true;
}

// Separating-axis test; the axis of least overlap becomes the contact normal. Edge axes must beat
// face axes by a margin, so resting boxes keep a steady face normal.
bool boxBox(const WorldShape& A, const WorldShape& B, Contact& out) {
    const glm::vec3 d = B.a - A.a;
    float bestScore = std::numeric_limits<float>::infinity();
    // The axis must have unit length for the overlap to be a distance. One axis with a gap proves
    // the boxes apart and ends the search. The bias affects only the ranking; the depth stored is
    // the true overlap.
    auto test = [&](glm::vec3 axis, float bias) {
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += A.halfExtents[i] * std::fabs(glm::dot(A.axes[i], axis));
            rb += B.halfExtents[i] * std::fabs(glm::dot(B.axes[i], axis));
        }
        const float along = glm::dot(d, axis);
        const float overlap = ra + rb - std::fabs(along);
        if (overlap <= 0.0f) return false;
        if (overlap * bias < bestScore) {
            bestScore = overlap * bias;
            out.depth = overlap;
            // Flipping by the sign of the centre offset makes the normal point from A to B.
            out.normal = along < 0.0f ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(A.axes[i], 1.0f) || !test(B.axes[i], 1.0f)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(A.axes[i], B.axes[j]);
            const float len = glm::length(c);
            // Nearly parallel edges give a cross product too short to normalize, and the face axes
            // already cover that direction. With the 1.05 bias an edge overlap of 0.98 scores
            // 1.029 and loses to a face overlap of 1, while 0.94 scores 0.987 and wins.
            if (len > 1e-4f && !test(c / len, 1.05f)) return false;
        }
    }
    return true;
}

// Solves t * t + 2 * b * t + c = 0, which holds only for a unit d. A sphere of radius 1 whose
// centre is 5 ahead gives b = -5, c = 24 and t = 4. Starting outside and heading away is rejected
// before the root.
bool raySphere(glm::vec3 o, glm::vec3 d, glm::vec3 centre, float r, float& t) {
    const glm::vec3 m = o - centre;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - r * r;
    if (c > 0.0f && b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool rayRound(const WorldShape& s, glm::vec3 o, glm::vec3 d, float& bestT, glm::vec3& normal) {
    glm::vec3 onCore, onRay;
    // Passing the origin as both ends of the second segment turns the query into the nearest core
    // point to the origin.
    closestPointsOnSegments(s.a, s.b, o, o, onCore, onRay);
    const float r = s.radius;
    if (glm::dot(o - onCore, o - onCore) < r * r) return false;  // starts inside

    bool hit = false;
    bestT = std::numeric_limits<float>::infinity();
    const glm::vec3 axis = s.b - s.a;
    const float len = glm::length(axis);
    if (len > 1e-6f) {
        // Side of the cylinder between the caps: |(m + t d) perpendicular to u| = r.
        const glm::vec3 u = axis / len;
        const glm::vec3 m = o - s.a;
        const float md = glm::dot(m, u), dd = glm::dot(d, u);
        const glm::vec3 mp = m - md * u, dp = d - dd * u;
        const float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
        const float disc = B * B - A * C;
        // A ray parallel to the core has A near zero and can enter only through a cap, so the side
        // is skipped.
        if (A > kTiny && disc >= 0.0f) {
            const float t = (-B - std::sqrt(disc)) / A;
            const float y = md + t * dd;
            // The side counts only between the core's ends; past them the surface belongs to the
            // cap spheres tested below.
            if (t >= 0.0f && y >= 0.0f && y <= len) {
                hit = true;
                bestT = t;
                normal = glm::normalize(o + t * d - (s.a + y * u));
            }
        }
    }
    for (glm::vec3 centre : {s.a, s.b}) {
        float t;
        if (raySphere(o, d, centre, r, t) && t < bestT) {
            hit = true;
            bestT = t;
            normal = glm::normalize(o + t * d - centre);
        }
        // A sphere has both centres in one place, so one test is enough.
        if (len <= 1e-6f) break;
    }
    return hit;
}

bool rayBox(const WorldShape& s, glm::vec3 o, glm::vec3 d, float& t, glm::vec3& normal) {
    const glm::mat3 toLocal = glm::transpose(s.axes);
    const glm::vec3 lo = toLocal * (o - s.a);
    const glm::vec3 ld = toLocal * d;
    const glm::vec3 h = s.halfExtents;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) <= kTiny) {
            // A ray parallel to this slab never crosses its faces, so it misses unless it starts
            // between them.
            if (lo[i] < -h[i] || lo[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - lo[i]) / ld[i];
        float t2 = (h[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only after entering all three slabs, so the last one entered
        // names the face that was hit.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // tEnter < 0 means the origin is inside (or on the surface, leaving).
    if (enterAxis < 0 || tEnter < 0.0f) return false;
    t = tEnter;
    // Moving along the positive axis means entering by the negative face, so the normal is turned
    // against the ray.
    normal = s.axes[enterAxis] * (ld[enterAxis] > 0.0f ? -1.0f : 1.0f);
    return true;
}

} // namespace

// Either segment may have zero length. s and t are the positions along the first and second
// segment, both kept within 0 to 1.
void closestPointsOnSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                             glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        // two points
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // The threshold scales with both squared lengths, so it measures the angle between the
            // segments and not their size.
            if (denom > 1e-6f * a * e) {
                s = std::clamp((b * f - c * e) / denom, 0.0f, 1.0f);
            } else {
                // For nearly parallel segments a whole stretch can be equally close, so the middle
                // of the shared stretch is used. If the second segment projects to 0.5 and 1.5,
                // the shared part is 0.5 to 1 and s is 0.75. With no shared part, the nearer end
                // is taken.
                const float s0 = glm::dot(p2 - p1, d1) / a, s1 = glm::dot(q2 - p1, d1) / a;
                const float lo = std::max(0.0f, std::min(s0, s1));
                const float hi = std::min(1.0f, std::max(s0, s1));
                s = lo <= hi ? 0.5f * (lo + hi) : (hi < 0.0f ? 0.0f : 1.0f);
            }
            t = (b * s + f) / e;
            // When t has to be clamped, the earlier s no longer fits, so it is worked out again
            // for the end that t was moved to.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The normal always runs from first to second, which separate() relies on. boxRound() reports it
// from box to round shape, so it is reversed when the round shape comes first.
bool findContact(const WorldShape& first, const WorldShape& second, Contact& out) {
    if (first.round() && second.round()) return roundRound(first, second, out);
    if (!first.round() && !second.round()) return boxBox(first, second, out);
    if (!first.round()) return boxRound(first, second, out);
    if (!boxRound(second, first, out)) return false;
    out.normal = -out.normal;
    return true;
}

bool raycastShape(const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxT, float& t,
                  glm::vec3& normal) {
    const bool hit = shape.round() ? rayRound(shape, origin, dir, t, normal)
                                   : rayBox(shape, origin, dir, t, normal);
    // The range limit is applied here because neither ray routine knows it; t and normal may have
    // been written even when the result is false.
    return hit && t <= maxT;
}


} // namespace isles::physics
