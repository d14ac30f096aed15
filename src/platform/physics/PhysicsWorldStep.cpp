// The simulation step (integration, contacts, trigger pairs) and ray casts of PhysicsWorld.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/log/Precondition.h"
#include "platform/physics/PhysicsWorld.h"

namespace isles {
namespace {

// Candidates are gathered once per body and step; the margin covers how far resolving nearby
// contacts may still move the body.
constexpr float kCandidateMargin = 0.1f;

// Bounds that only touch count as overlapping, so this cheap test leaves borderline pairs to the
// exact shape test. It compares y as well, which the grid cannot do because it divides only x and
// z.
bool boundsOverlap(glm::vec3 minA, glm::vec3 maxA, glm::vec3 minB, glm::vec3 maxB) {
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y &&
           minA.z <= maxB.z && minB.z <= maxA.z;
}

// A bitwise comparison is stricter than ==: 0.0 and -0.0 differ here, while a NaN equals a NaN
// with the same bits.
bool sameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// The phases depend on each other's results. Contacts look up neighbours through the grid, so it
// is refreshed right after integration. Resolving contacts moves bodies without touching the grid,
// so it is refreshed again before the trigger pass, which then sees the final positions of the
// step.
void PhysicsWorld::step(float dt) {
    if (!precondition(!stepping_, "PhysicsWorld::step is not re-entered")) return;
    // The destructor clears the flag on each way out, early returns included. The guard is raised
    // before the time step is checked, so a log sink called by the error line below already counts
    // as being inside the step.
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(stepping_);
    if (!std::isfinite(dt)) {
        Log::get().error("physics: step skipped, time step is not finite");
        return;
    }
    // A zero or negative step returns before the trigger pass too, so overlaps changed by a
    // teleport are not reported until a step with positive time runs.
    if (dt <= 0.0f) return;

    integrate(dt);
    for (uint32_t i : movers_) updateGrid(bodies_[i]);
    for (uint32_t i : movers_) {
        if (bodies_[i].type == BodyType::Dynamic) resolveContacts(i);
    }
    for (uint32_t i : movers_) updateGrid(bodies_[i]);
    findTriggerPairs();
}

void PhysicsWorld::integrate(float dt) {
    for (uint32_t i : movers_) {
        BodySlot& b = bodies_[i];
        applyRotationLock(b);
        if (b.type == BodyType::Dynamic) {
            // Velocity is updated before position, so the new velocity already moves the body in
            // this step. From rest, with gravity -9.81 and dt 0.1, v.y becomes -0.981 and y drops
            // by 0.0981.
            if (b.useGravity) b.velocity += settings_.gravity * dt;
            // Dividing by 1 + dt * damping keeps the factor between 0 and 1 for any damping of
            // zero or more, so strong damping slows a body but cannot reverse it. With dt 0.5 and
            // damping 2 the factor is 0.5.
            b.velocity *= 1.0f / (1.0f + dt * b.linearDamping);
            b.angularVelocity *= 1.0f / (1.0f + dt * b.angularDamping);
        }
        b.position += b.velocity * dt;
        const float spin = glm::length(b.angularVelocity);
        // The length of the angular velocity is the turning speed and its direction the axis; a
        // body that does not spin has no axis to divide out.
        if (spin > 0.0f) {
            const glm::quat turn = glm::angleAxis(spin * dt, b.angularVelocity / spin);
            // Multiplying the turn from the left applies it about world axes. Normalizing keeps
            // rounding errors from building up over many steps.
            b.rotation = glm::normalize(turn * b.rotation);
        }
        // Contact and trigger tests read the placed shapes, not the body, so placement has to
        // follow both the move and the turn.
        placeColliders(b);
    }
}

void PhysicsWorld::resolveContacts(uint32_t bodyIndex) {
    const BodySlot& body = bodies_[bodyIndex];
    // The bounds start inside out, so the first solid collider sets both corners. If there is none
    // they stay infinite, and the early return keeps them from reaching the grid.
    glm::vec3 min(std::numeric_limits<float>::infinity());
    glm::vec3 max(-std::numeric_limits<float>::infinity());
    bool solid = false;
    for (uint32_t i : body.colliders) {
        const ColliderSlot& c = colliders_[i];
        if (!c.enabled || c.isTrigger) continue;
        min = glm::min(min, c.boundsMin);
        max = glm::max(max, c.boundsMax);
        solid = true;
    }
    if (!solid) return;
    min -= glm::vec3(kCandidateMargin);
    max += glm::vec3(kCandidateMargin);

    // A collider that spans several cells is listed in each of them; the stamp lets it through
    // once per query.
    const uint32_t stamp = nextStamp();
    candidates_.clear();
    grid_.forEach(grid_.rangeFor(min, max), [&](uint32_t k) {
        ColliderSlot& o = colliders_[k];
        if (o.stamp == stamp) return;
        o.stamp = stamp;
        if (!o.enabled || o.isTrigger || o.body == bodyIndex) return;
        if (!boundsOverlap(min, max, o.boundsMin, o.boundsMax)) return;
        candidates_.push_back(k);
    });
    if (candidates_.empty()) return;

    // A separation too small to move either body (a contact deeper than nothing by less than a
    // float step of the position) leaves every shape as it was, so the next look would find the
    // same deepest contact: it is taken again without looking.
    physics::Contact deepest;
    uint32_t against = 0;
    bool unmoved = false;
    // Only the single deepest contact over all collider pairs is resolved per round, because
    // moving the body changes the depth of the others. The strict comparison keeps the first pair
    // found when depths are equal.
    for (int iteration = 0; iteration < settings_.contactIterations; ++iteration) {
        if (!unmoved) {
            deepest = physics::Contact{};
            bool found = false;
            for (uint32_t i : body.colliders) {
                const ColliderSlot& own = colliders_[i];
                if (!own.enabled || own.isTrigger) continue;
                for (uint32_t k : candidates_) {
                    const ColliderSlot& other = colliders_[k];
                    physics::Contact contact;
                    if (physics::findContact(own.world, other.world, contact) && contact.depth > deepest.depth) {
                        deepest = contact;
                        against = k;
                        found = true;
                    }
                }
            }
            if (!found) break;
        }
        const uint32_t otherIndex = colliders_[against].body;
        // body refers to the same slot that separate() writes, so the old positions must be copied
        // before the call to be comparable afterwards.
        const glm::vec3 was = body.position, otherWas = bodies_[otherIndex].position;
        separate(bodyIndex, otherIndex, deepest);
        unmoved = sameBits(was, body.position) && sameBits(otherWas, bodies_[otherIndex].position);
    }
}

// The contact normal points from the body toward the other body.
void PhysicsWorld::separate(uint32_t bodyIndex, uint32_t otherIndex, const physics::Contact& contact) {
    BodySlot& a = bodies_[bodyIndex];
    BodySlot& o = bodies_[otherIndex];
    const glm::vec3 n = contact.normal;
    const float invA = a.inverseMass;
    const float invB = o.inverseMass;
    // The sum is a divisor below, so at least one inverse mass must be above zero. step() resolves
    // contacts for dynamic bodies only, and the other body may be static or kinematic with an
    // inverse mass of 0.
    const float total = invA + invB;

    // With depth 0.3 and inverse masses 1 and 0.5, this body moves back 0.2 and the other moves
    // 0.1. Against a static body the whole depth falls on this one.
    a.position -= n * (contact.depth * invA / total);
    if (invB > 0.0f) {
        o.position += n * (contact.depth * invB / total);
        placeColliders(o);
    }

    // Remove the approach along the normal; friction then takes at most mu times that impulse
    // off the sliding velocity, never reversing it.
    const float approach = glm::dot(o.velocity - a.velocity, n);
    if (approach < 0.0f) {
        const float j = -approach / total;
        a.velocity -= n * (j * invA);
        o.velocity += n * (j * invB);

        const glm::vec3 relative = o.velocity - a.velocity;
        const glm::vec3 sliding = relative - glm::dot(relative, n) * n;
        const float speed = glm::length(sliding);
        if (speed > 1e-9f) {
            // speed / total is the impulse that would stop the sliding completely, which makes it
            // the upper limit. With friction 0.5, j 2 and total 1, sliding at 3 slows to 2, while
            // sliding at 0.4 stops.
            const float jt = std::min(settings_.friction * j, speed / total);
            const glm::vec3 dir = sliding / speed;
            // The sliding velocity is that of o as seen from a, so a is dragged along it and o is
            // held back. A moving kinematic body therefore carries a dynamic one with it without
            // changing its own velocity.
            a.velocity += dir * (jt * invA);
            o.velocity -= dir * (jt * invB);
        }
    }
    // The next round in resolveContacts tests these shapes again, so they must match the corrected
    // position.
    placeColliders(a);
}

// From the side of every collider of a moving body: a solid one looks for triggers around it, a
// trigger looks for static solids (moving solids find it from their side), so each pair is seen once.
void PhysicsWorld::findTriggerPairs() {
    pairs_.beginStep();
    for (uint32_t bodyIndex : movers_) {
        for (uint32_t xi : bodies_[bodyIndex].colliders) {
            const ColliderSlot& x = colliders_[xi];
            if (!x.enabled) continue;
            // Each collider needs a fresh stamp, since a neighbour already visited for one
            // collider of the body may also overlap the next.
            const uint32_t stamp = nextStamp();
            grid_.forEach(grid_.rangeFor(x.boundsMin, x.boundsMax), [&](uint32_t k) {
                ColliderSlot& y = colliders_[k];
                if (y.stamp == stamp) return;
                y.stamp = stamp;
                if (!y.enabled || y.body == bodyIndex || y.isTrigger == x.isTrigger) return;
                // A trigger on a moving body skips solids on other moving bodies here, because
                // those solids find the trigger on their own turn.
                if (x.isTrigger && bodies_[y.body].type != BodyType::Static) return;
                if (!boundsOverlap(x.boundsMin, x.boundsMax, y.boundsMin, y.boundsMax)) return;
                physics::Contact contact;
                if (!physics::findContact(x.world, y.world, contact)) return;
                // The pair is stored with the trigger first whichever side found it, as
                // queueEvent() reads the roles back from that order.
                if (x.isTrigger) {
                    pairs_.add(xi, k);
                } else {
                    pairs_.add(k, xi);
                }
            });
        }
    }
    pairs_.finishStep(left_, entered_);
    for (uint64_t pair : left_) queueEvent(TriggerEvent::Kind::Leave, pair);
    for (uint64_t pair : entered_) queueEvent(TriggerEvent::Kind::Enter, pair);
}

// The event takes generation, user and tag from the slots as they are now, so a pair has to be
// queued while both slots still describe the colliders that met.
void PhysicsWorld::queueEvent(TriggerEvent::Kind kind, uint64_t pair) {
    const uint32_t ti = physics::TriggerPairs::triggerOf(pair);
    const uint32_t oi = physics::TriggerPairs::otherOf(pair);
    const ColliderSlot& t = colliders_[ti];
    const ColliderSlot& o = colliders_[oi];
    TriggerEvent e;
    e.kind = kind;
    e.trigger = {ti, t.generation};
    e.other = {oi, o.generation};
    e.triggerUser = t.user;
    e.otherUser = o.user;
    e.triggerTag = tags_[t.tag];
    e.otherTag = tags_[o.tag];
    events_.push_back(e);
}

void PhysicsWorld::takeTriggerEvents(std::vector<TriggerEvent>& out) {
    // Clearing first means the world gets back an empty buffer with its capacity intact; anything
    // the caller left in out is dropped.
    out.clear();
    out.swap(events_);
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask) const {
    const bool finiteRay = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z) &&
                           std::isfinite(direction.x) && std::isfinite(direction.y) &&
                           std::isfinite(direction.z);
    const float length = glm::length(direction);
    if (!finiteRay || length <= 1e-9f || std::isnan(maxDistance) || maxDistance < 0.0f) return std::nullopt;
    // With a unit direction, ray parameters are distances in metres, whatever length the caller's
    // direction had.
    const glm::vec3 dir = direction / length;

    bool found = false;
    // bestT begins as the range limit and shrinks with each nearer hit, so later tests reject
    // farther shapes early.
    float bestT = maxDistance;
    uint32_t bestIndex = 0;
    glm::vec3 bestNormal(0.0f);
    auto test = [&](uint32_t k) {
        const ColliderSlot& c = colliders_[k];
        if (!c.enabled || c.isTrigger || (c.layers & layerMask) == 0) return;
        float t;
        glm::vec3 normal;
        if (!physics::raycastShape(c.world, origin, dir, bestT, t, normal)) return;
        // A collider listed in several cells may be tested again; it yields the same t and is
        // dropped here. The check on found still admits a first hit at exactly maxDistance.
        if (found && t >= bestT) return;
        found = true;
        bestT = t;
        bestIndex = k;
        bestNormal = normal;
    };
    for (uint32_t k : grid_.largeItems()) test(k);

    // Walk the grid cells the ray crosses (x, z only), clipped to the cells that ever held items,
    // until a hit lies within the cell being left.
    physics::UniformGrid::CellRange bounds;
    if (grid_.occupiedBounds(bounds)) {
        const float size = grid_.cellSize();
        const int lo[2] = {bounds.x0, bounds.z0};
        const int hi[2] = {bounds.x1, bounds.z1};
        const float o[2] = {origin.x, origin.z};
        const float d[2] = {dir.x, dir.z};
        float tEnter = 0.0f;
        // A hit among the large items has already shortened bestT, which also shortens the walk.
        float tLeave = bestT;
        bool crosses = true;
        for (int axis = 0; axis < 2 && crosses; ++axis) {
            const float minEdge = lo[axis] * size;
            const float maxEdge = (hi[axis] + 1) * size;
            if (std::fabs(d[axis]) <= 1e-12f) {
                crosses = o[axis] >= minEdge && o[axis] <= maxEdge;
                continue;
            }
            // With cells 0 to 2 of size 4 the span is 0 to 12; a ray from -4 heading along +
            // enters at 4 and leaves at 16.
            float t1 = (minEdge - o[axis]) / d[axis];
            float t2 = (maxEdge - o[axis]) / d[axis];
            if (t1 > t2) std::swap(t1, t2);
            tEnter = std::max(tEnter, t1);
            tLeave = std::min(tLeave, t2);
            crosses = tEnter <= tLeave;
        }
        if (crosses) {
            int cell[2];
            int stepDir[2];
            float tNext[2];
            float tDelta[2];
            for (int axis = 0; axis < 2; ++axis) {
                const float at = o[axis] + d[axis] * tEnter;
                // Rounding at the border can place the entry point one cell outside, so the cell
                // is clamped into range.
                cell[axis] = std::clamp(grid_.cellCoord(at), lo[axis], hi[axis]);
                if (std::fabs(d[axis]) <= 1e-12f) {
                    stepDir[axis] = 0;
                    // An infinite crossing distance keeps this axis from being chosen while the
                    // other is finite. For a vertical ray both are infinite, and the walk ends
                    // after one cell.
                    tNext[axis] = tDelta[axis] = std::numeric_limits<float>::infinity();
                    continue;
                }
                stepDir[axis] = d[axis] > 0.0f ? 1 : -1;
                // In cell 1 of size 4 the next edge is 8 when moving up the axis and 4 when moving
                // down.
                const float edge = (cell[axis] + (stepDir[axis] > 0 ? 1 : 0)) * size;
                tNext[axis] = (edge - o[axis]) / d[axis];
                tDelta[axis] = size / std::fabs(d[axis]);
            }
            for (;;) {
                if (const std::vector<uint32_t>* items = grid_.cell(cell[0], cell[1])) {
                    for (uint32_t k : *items) test(k);
                }
                const int axis = tNext[0] < tNext[1] ? 0 : 1;
                const float tExitCell = tNext[axis];
                // A collider listed in this cell can be hit farther along, where a later cell may
                // hold a nearer one, so the walk stops only if the hit lies before the cell's
                // exit.
                if (found && bestT <= tExitCell) break;
                if (!std::isfinite(tExitCell) || tExitCell > tLeave) break;
                cell[axis] += stepDir[axis];
                tNext[axis] += tDelta[axis];
                if (cell[axis] < lo[axis] || cell[axis] > hi[axis]) break;
            }
        }
    }

    if (!found) return std::nullopt;
    const ColliderSlot& c = colliders_[bestIndex];
    RayHit hit;
    hit.collider = {bestIndex, c.generation};
    hit.user = c.user;
    hit.distance = bestT;
    hit.point = origin + dir * bestT;
    hit.normal = bestNormal;
    return hit;
}

} // namespace isles
