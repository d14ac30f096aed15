// Bodies, colliders and their handles. The simulation itself is in PhysicsWorldStep.cpp.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/log/Log.h"
#include "platform/log/Precondition.h"

namespace isles {
namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Scales to unit length, so (w 2, x 0, y 0, z 0) becomes w 1. A non-finite quaternion or one of
// almost no length has no usable direction and becomes the identity.
glm::quat normalisedOrIdentity(glm::quat q) {
    const float len = glm::length(q);
    if (!finite(q) || len < 1e-6f) return glm::identity<glm::quat>();
    return q / len;
}

const char* shapeName(ShapeType shape) {
    switch (shape) {
    case ShapeType::Sphere: return "sphere";
    case ShapeType::Capsule: return "capsule";
    case ShapeType::Box: return "box";
    }
    return "shape";
}

// Empty when the description is usable, else what is wrong with it.
std::string shapeProblem(const ColliderDesc& d) {
    // The finite test comes with the comparison because infinity is greater than 0 and would
    // otherwise pass.
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    const std::string what = std::string("physics: ") + shapeName(d.shape) + " collider ";
    if (!finite(d.offset)) return what + "has a non-finite offset";
    if (!finite(d.rotation)) return what + "has a non-finite rotation";
    switch (d.shape) {
    case ShapeType::Sphere:
        if (!positive(d.radius)) return what + "needs a positive radius, got " + std::to_string(d.radius);
        break;
    case ShapeType::Capsule:
        if (!positive(d.radius)) return what + "needs a positive radius, got " + std::to_string(d.radius);
        // Unlike the radius, the height may be 0: place() clamps the straight part, so a capsule
        // shorter than its two caps acts as a sphere.
        if (!std::isfinite(d.height) || d.height < 0.0f)
            return what + "needs a height of 0 or more, got " + std::to_string(d.height);
        break;
    case ShapeType::Box:
        if (!positive(d.halfExtents.x) || !positive(d.halfExtents.y) || !positive(d.halfExtents.z))
            return what + "needs positive half extents";
        break;
    }
    return {};
}

} // namespace

namespace {
// Applied in the constructor's initialiser list, because the grid is built with its cell size
// before the constructor body can check anything.
float usableCellSize(float size) { return std::isfinite(size) && size > 0.0f ? size : 4.0f; }
} // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), grid_(usableCellSize(settings.cellSize)) {
    // NaN differs from every number, so this catches it along with zero, negative and infinite
    // sizes. The settings then take over the size the grid really uses.
    if (grid_.cellSize() != settings.cellSize) {
        Log::get().error("physics: cell size must be positive, using 4 m");
        settings_.cellSize = grid_.cellSize();
    }
    settings_.contactIterations = std::max(1, settings_.contactIterations);
    tags_.emplace_back();  // tag 0: untagged
}

// --- handles

PhysicsWorld::BodySlot* PhysicsWorld::findBody(BodyId id) {
    // A default handle carries the largest index and is turned away here, so callers need not test
    // valid() first.
    if (id.index >= bodies_.size()) return nullptr;
    BodySlot& b = bodies_[id.index];
    // The generation test rejects a handle whose slot has since been given to another body.
    return b.alive && b.generation == id.generation ? &b : nullptr;
}

const PhysicsWorld::BodySlot* PhysicsWorld::findBody(BodyId id) const {
    // The cast is sound because the non-const lookup only reads; it saves keeping the same checks
    // twice.
    return const_cast<PhysicsWorld*>(this)->findBody(id);
}

PhysicsWorld::ColliderSlot* PhysicsWorld::findCollider(ColliderId id) {
    if (id.index >= colliders_.size()) return nullptr;
    ColliderSlot& c = colliders_[id.index];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}

const PhysicsWorld::ColliderSlot* PhysicsWorld::findCollider(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->findCollider(id);
}

bool PhysicsWorld::contains(BodyId id) const { return findBody(id) != nullptr; }
bool PhysicsWorld::contains(ColliderId id) const { return findCollider(id) != nullptr; }

// --- bodies

BodyId PhysicsWorld::addBody(const BodyDesc& desc) {
    if (!precondition(!stepping_, "PhysicsWorld::addBody outside step()")) return BodyId{};
    uint32_t index;
    // Takes the most recently freed slot before growing the array.
    if (!freeBodies_.empty()) {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    BodySlot& b = bodies_[index];
    // The reset below wipes the whole slot, but the generation has to survive it. If a body at
    // generation 4 was removed, the slot now stands at 5; falling back to the default could make
    // an old handle match the new body.
    const uint32_t generation = b.generation;
    std::vector<uint32_t> colliders = std::move(b.colliders);  // keeps the slot's capacity
    b = BodySlot{};
    b.generation = generation;
    b.colliders = std::move(colliders);
    b.colliders.clear();
    b.alive = true;
    b.type = desc.type;
    if (finite(desc.position)) {
        b.position = desc.position;
    } else {
        Log::get().error("physics: body position is not finite, placing it at the origin");
    }
    b.rotation = normalisedOrIdentity(desc.rotation);
    b.useGravity = desc.useGravity;
    b.freezeRotation = desc.freezeRotation;
    b.linearDamping = std::max(0.0f, desc.linearDamping);
    b.angularDamping = std::max(0.0f, desc.angularDamping);
    // A static body ignores the velocities in its description and is not listed among the movers.
    // For the others a non-finite velocity is dropped without an error line.
    if (desc.type != BodyType::Static) {
        if (finite(desc.velocity)) b.velocity = desc.velocity;
        if (finite(desc.angularVelocity)) b.angularVelocity = desc.angularVelocity;
        applyRotationLock(b);
        // Keeps the movers sorted by slot index, whatever order the bodies were added in;
        // removeBody finds its entry by binary search and relies on this.
        movers_.insert(std::lower_bound(movers_.begin(), movers_.end(), index), index);
    }
    if (std::isfinite(desc.mass) && desc.mass > 0.0f) {
        b.mass = desc.mass;
    } else {
        Log::get().error("physics: body mass must be positive, got " + std::to_string(desc.mass) +
                         "; using 1");
    }
    // An inverse mass of 0 stands for infinite mass. A dynamic body of mass 4 gets 0.25; static
    // and kinematic bodies get 0, although mass() still reports the mass they were given.
    b.inverseMass = b.type == BodyType::Dynamic ? 1.0f / b.mass : 0.0f;
    return {index, b.generation};
}

// Removes the body together with its colliders; an unknown handle is ignored. The colliders go
// first, while the slot is still intact, because releaseCollider edits the body's own list. Each
// call takes out the last entry, which is what ends the loop.
void PhysicsWorld::removeBody(BodyId id) {
    if (!precondition(!stepping_, "PhysicsWorld::removeBody outside step()")) return;
    BodySlot* b = findBody(id);
    if (!b) return;
    while (!b->colliders.empty()) releaseCollider(b->colliders.back());
    if (b->type != BodyType::Static) {
        // addBody listed every non-static body, so the search lands exactly on this index.
        movers_.erase(std::lower_bound(movers_.begin(), movers_.end(), id.index));
    }
    b->alive = false;
    // Makes every handle to the removed body stale before the slot can be reused.
    ++b->generation;
    freeBodies_.push_back(id.index);
}

BodyType PhysicsWorld::bodyType(BodyId id) const {
    const BodySlot* b = findBody(id);
    // The getters answer an unknown handle with a neutral value, here Static, so a caller who must
    // tell the two apart asks contains().
    return b ? b->type : BodyType::Static;
}

glm::vec3 PhysicsWorld::position(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->position : glm::vec3(0.0f);
}

void PhysicsWorld::setPosition(BodyId id, glm::vec3 position) {
    BodySlot* b = findBody(id);
    if (!b || !finite(position)) return;
    b->position = position;
    // World shapes and bounds are derived from the body's transform, so they are renewed at once.
    // The order matters: updateGrid picks cells from the bounds that placeColliders has just
    // written.
    placeColliders(*b);
    updateGrid(*b);
}

glm::quat PhysicsWorld::rotation(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->rotation : glm::identity<glm::quat>();
}

void PhysicsWorld::setRotation(BodyId id, glm::quat rotation) {
    BodySlot* b = findBody(id);
    if (!b || !finite(rotation)) return;
    b->rotation = normalisedOrIdentity(rotation);
    placeColliders(*b);
    updateGrid(*b);
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->velocity : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(BodyId id, glm::vec3 velocity) {
    BodySlot* b = findBody(id);
    if (b && b->type != BodyType::Static && finite(velocity)) b->velocity = velocity;
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->angularVelocity : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId id, glm::vec3 angularVelocity) {
    BodySlot* b = findBody(id);
    if (!b || b->type == BodyType::Static || !finite(angularVelocity)) return;
    b->angularVelocity = angularVelocity;
    // The new value may turn about a locked axis, so the lock is applied again after each change.
    applyRotationLock(*b);
}

float PhysicsWorld::mass(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
    BodySlot* b = findBody(id);
    if (!b) return;
    // A bad mass leaves the old one in place, whereas addBody falls back to 1.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::get().error("physics: body mass must be positive, got " + std::to_string(mass));
        return;
    }
    b->mass = mass;
    b->inverseMass = b->type == BodyType::Dynamic ? 1.0f / mass : 0.0f;
}

float PhysicsWorld::linearDamping(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->linearDamping : 0.0f;
}

void PhysicsWorld::setLinearDamping(BodyId id, float damping) {
    // The finite test is needed because infinity would pass through max; a negative damping
    // becomes 0.
    if (BodySlot* b = findBody(id); b && std::isfinite(damping)) b->linearDamping = std::max(0.0f, damping);
}

float PhysicsWorld::angularDamping(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->angularDamping : 0.0f;
}

void PhysicsWorld::setAngularDamping(BodyId id, float damping) {
    if (BodySlot* b = findBody(id); b && std::isfinite(damping)) b->angularDamping = std::max(0.0f, damping);
}

bool PhysicsWorld::useGravity(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b && b->useGravity;
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
    if (BodySlot* b = findBody(id)) b->useGravity = use;
}

RotationLock PhysicsWorld::freezeRotation(BodyId id) const {
    const BodySlot* b = findBody(id);
    return b ? b->freezeRotation : RotationLock{};
}

void PhysicsWorld::setFreezeRotation(BodyId id, RotationLock lock) {
    BodySlot* b = findBody(id);
    if (!b) return;
    b->freezeRotation = lock;
    // Stops any spin already present about a newly locked axis. Unlocking later does not bring it
    // back.
    applyRotationLock(*b);
}

void PhysicsWorld::applyRotationLock(BodySlot& b) {
    if (b.freezeRotation.x) b.angularVelocity.x = 0.0f;
    if (b.freezeRotation.y) b.angularVelocity.y = 0.0f;
    if (b.freezeRotation.z) b.angularVelocity.z = 0.0f;
}

// --- colliders

ColliderId PhysicsWorld::addCollider(BodyId bodyId, const ColliderDesc& desc) {
    if (!precondition(!stepping_, "PhysicsWorld::addCollider outside step()")) return ColliderId{};
    BodySlot* b = findBody(bodyId);
    if (!b) {
        Log::get().error("physics: collider added to a body that does not exist");
        return {};
    }
    // Checked before a slot is taken, so a refused collider leaves nothing to undo.
    if (std::string problem = shapeProblem(desc); !problem.empty()) {
        Log::get().error(problem);
        return {};
    }
    uint32_t index;
    if (!freeColliders_.empty()) {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        index = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderSlot& c = colliders_[index];
    // As with bodies, the generation outlives the reset so that handles to the slot's former
    // collider stay stale.
    const uint32_t generation = c.generation;
    c = ColliderSlot{};
    c.generation = generation;
    c.alive = true;
    // The index alone is enough: removeBody releases the colliders before it frees the slot, so a
    // live collider's body is still the one it was added to. colliderBody rebuilds the full handle
    // from the slot's current generation.
    c.body = bodyId.index;
    c.shape = desc.shape;
    c.radius = desc.radius;
    c.height = desc.height;
    c.halfExtents = desc.halfExtents;
    c.offset = desc.offset;
    c.localRotation = normalisedOrIdentity(desc.rotation);
    c.isTrigger = desc.isTrigger;
    c.enabled = desc.enabled;
    c.tag = internTag(desc.tag);
    c.user = desc.user;
    c.layers = desc.layers;
    // Placement comes first because updateGrid chooses cells from the bounds it computes.
    place(c, *b);
    updateGrid(index, c);
    b->colliders.push_back(index);
    return {index, c.generation};
}

void PhysicsWorld::removeCollider(ColliderId id) {
    if (!precondition(!stepping_, "PhysicsWorld::removeCollider outside step()")) return;
    // releaseCollider works on a bare index without checks, so the handle is tested here.
    if (findCollider(id)) releaseCollider(id.index);
}

// Shared by removeCollider and removeBody; the index must belong to a live collider.
void PhysicsWorld::releaseCollider(uint32_t index) {
    // Ends the collider's pairs before anything is torn down, so the Leave events are queued while
    // the slot still holds its generation, tag and user pointer. The list is reused between calls
    // and cleared first, so no earlier pair is reported again.
    left_.clear();
    pairs_.forget(index, left_);
    for (uint64_t pair : left_) queueEvent(TriggerEvent::Kind::Leave, pair);

    ColliderSlot& c = colliders_[index];
    // Uses the cell range stored at the last insertion, which is where the grid holds this index.
    grid_.remove(index, c.cells);
    std::vector<uint32_t>& own = bodies_[c.body].colliders;
    // addCollider put the index in this list, so the find succeeds; erasing at end() would be
    // undefined.
    own.erase(std::find(own.begin(), own.end(), index));
    c.alive = false;
    ++c.generation;
    freeColliders_.push_back(index);
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c ? BodyId{c->body, bodies_[c->body].generation} : BodyId{};
}

ShapeType PhysicsWorld::colliderShape(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c ? c->shape : ShapeType::Sphere;
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c && c->isTrigger;
}

bool PhysicsWorld::colliderEnabled(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c && c->enabled;
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
    // Changes only the flag. The collider keeps its cells in the grid, and no Leave event is
    // queued here.
    if (ColliderSlot* c = findCollider(id)) c->enabled = enabled;
}

std::string_view PhysicsWorld::colliderTag(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c ? std::string_view(tags_[c->tag]) : std::string_view();
}

void PhysicsWorld::setColliderTag(ColliderId id, std::string_view tag) {
    if (ColliderSlot* c = findCollider(id)) c->tag = internTag(tag);
}

void* PhysicsWorld::colliderUser(ColliderId id) const {
    const ColliderSlot* c = findCollider(id);
    return c ? c->user : nullptr;
}

void PhysicsWorld::setColliderUser(ColliderId id, void* user) {
    if (ColliderSlot* c = findCollider(id)) c->user = user;
}

// Returns the index of an equal stored tag, or appends a new one, so equal tags share one number.
// The search is linear and its cost grows with the number of different tags, not of colliders.
uint32_t PhysicsWorld::internTag(std::string_view tag) {
    for (size_t i = 0; i < tags_.size(); ++i) {
        if (tags_[i] == tag) return static_cast<uint32_t>(i);
    }
    tags_.emplace_back(tag);
    return static_cast<uint32_t>(tags_.size() - 1);
}

// --- placement

void PhysicsWorld::place(ColliderSlot& c, const BodySlot& b) {
    physics::WorldShape& w = c.world;
    // The turned offset, capsule core and box axes depend only on the body's rotation and on
    // values set when the collider was added, so they are kept until the rotation changes. The
    // comparison is by bits: 0 and -0 count as different, which costs a recalculation but gives no
    // wrong result.
    if (!c.turned || std::memcmp(&c.turnedBy, &b.rotation, sizeof b.rotation) != 0) {
        const glm::quat rot = b.rotation * c.localRotation;
        c.turnedOffset = b.rotation * c.offset;
        if (c.shape == ShapeType::Capsule) {
            // Half the length between the cap centres. Height 2 and radius 0.5 give 0.5, and the
            // caps then reach 1 either way. Height 0.6 with the same radius would give -0.2 and is
            // clamped to 0, which leaves a sphere.
            const float half = std::max(0.0f, 0.5f * c.height - c.radius);
            c.turnedHalfCore = rot * glm::vec3(0.0f, half, 0.0f);
        } else if (c.shape == ShapeType::Box) {
            // Written straight into the world shape and not again below, so it has to persist
            // there between calls.
            w.axes = glm::mat3_cast(rot);
        }
        c.turnedBy = b.rotation;
        c.turned = true;
    }
    // The position is added on every call, so a body that moves without turning needs no rotation
    // work.
    const glm::vec3 centre = b.position + c.turnedOffset;
    w.type = c.shape;
    w.radius = c.radius;
    switch (c.shape) {
    case ShapeType::Sphere:
        // A sphere is stored as a segment whose two ends meet.
        w.a = w.b = centre;
        break;
    case ShapeType::Capsule:
        w.a = centre - c.turnedHalfCore;
        w.b = centre + c.turnedHalfCore;
        break;
    case ShapeType::Box:
        w.a = centre;
        w.halfExtents = c.halfExtents;
        break;
    }
    // Has to come last, since it reads the finished world shape.
    physics::shapeBounds(w, c.boundsMin, c.boundsMax);
}

// Leaves the grid alone; the caller follows up with updateGrid once the bounds are new.
void PhysicsWorld::placeColliders(const BodySlot& b) {
    for (uint32_t i : b.colliders) place(colliders_[i], b);
}

void PhysicsWorld::updateGrid(uint32_t index, ColliderSlot& c) {
    const physics::UniformGrid::CellRange range = grid_.rangeFor(c.boundsMin, c.boundsMax);
    // A move that stays within the same cells leaves the grid untouched.
    if (range == c.cells) return;
    // Removal needs the old range, so the stored one is replaced only after both grid calls.
    grid_.remove(index, c.cells);
    grid_.insert(index, range);
    c.cells = range;
}

void PhysicsWorld::updateGrid(const BodySlot& b) {
    for (uint32_t i : b.colliders) updateGrid(i, colliders_[i]);
}

// Gives out a fresh mark for colliders. When the counter wraps to 0, every slot's mark is cleared
// and counting restarts at 1; otherwise a mark left from long ago could equal a new one. 0 is
// never returned, so a cleared slot matches no current mark.
uint32_t PhysicsWorld::nextStamp() {
    if (++stamp_ == 0) {
        for (ColliderSlot& c : colliders_) c.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

} // namespace isles
