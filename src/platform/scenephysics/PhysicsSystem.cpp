/*
 * Keeps a physics world in agreement with the scene's components. Components that come alive are
 * only listed and flagged here; syncToWorld turns them into bodies and shapes before a step or a
 * ray cast, while removals act at once. Within that sync, bodies are created and moved before
 * colliders are built, because a shape is placed relative to a body that must already stand where
 * it belongs. After the step, poses go back to the transforms and trigger events go out. Synced
 * poses and versions on the components tell moves made by game code from those made by the world.
 */
#include "platform/scenephysics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scenephysics/Collider.h"
#include "platform/scenephysics/Rigidbody.h"

namespace isles {

namespace {

template <class T> void eraseValue(std::vector<T*>& v, T* x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

// Refuses zero, negative, infinite and NaN sizes; 0.000001 itself is already too small.
bool usable(float size) { return std::isfinite(size) && size > 1e-6f; }

// One bad dimension is enough to refuse the shape: a box with half extents 1, 0, 1 stays out of
// the world.
bool usable(const ColliderDesc& d) {
    switch (d.shape) {
    case ShapeType::Sphere: return usable(d.radius);
    case ShapeType::Capsule: return usable(d.radius) && usable(d.height);
    case ShapeType::Box: return usable(d.halfExtents.x) && usable(d.halfExtents.y) && usable(d.halfExtents.z);
    }
    return false;
}

glm::vec3 worldScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// The nearest rigidbody on the object or its parents that is live and in the world.
Rigidbody* bodyFor(const Collider& c) {
    // The object's own body comes first. A body that is switched off or not yet created is passed
    // over, so the search can settle on one further up.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        Rigidbody* rb = o->getComponent<Rigidbody>();
        if (rb && rb->isActiveAndEnabled() && rb->inWorld()) return rb;
    }
    return nullptr;
}

} // namespace

PhysicsSystem::PhysicsSystem(Scene&) {}

PhysicsSystem::~PhysicsSystem() = default;

// Registration ------------------------------------------------------------------------------------

void PhysicsSystem::addBody(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    pendingBodies_.push_back(&body);
    anyPending_ = true;
}

void PhysicsSystem::removeBody(Rigidbody& body) {
    if (body.id_.valid()) {
        // Velocities must be read before the id goes, so that desc() can start the next body with
        // the same motion.
        body.pendingVelocity_ = world_.velocity(body.id_);
        body.pendingAngularVelocity_ = world_.angularVelocity(body.id_);
        world_.removeBody(body.id_);  // its colliders leave the world with it
        body.id_ = {};
    }
    eraseValue(bodies_, &body);
    eraseValue(pendingBodies_, &body);
    for (Collider* c : colliders_) {
        if (c->body_ != &body) continue;
        // Cleared without a removal call, so that unbuild does not later use the id of a collider
        // that left with its body.
        c->id_ = {};
        c->body_ = nullptr;
        markPending(*c);  // static from now on, or on another body
    }
}

// The new body keeps the old velocities through the pending fields, takes its pose from the
// transform, and is in the world again only after the next sync.
void PhysicsSystem::rebuildBody(Rigidbody& body) {
    removeBody(body);
    addBody(body);
}

void PhysicsSystem::addCollider(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
    markPending(c);
}

void PhysicsSystem::removeCollider(Collider& c) {
    unbuild(c);
    c.pending_ = false;
    eraseValue(colliders_, &c);
}

void PhysicsSystem::markPending(Collider& c) {
    c.pending_ = true;
    anyPending_ = true;
}

// Bringing the world up to date -------------------------------------------------------------------

void PhysicsSystem::createBody(Rigidbody& body) {
    body.id_ = world_.addBody(body.desc());
    body.syncedPosition_ = body.transform().position();
    body.syncedRotation_ = body.transform().rotation();
    body.syncedVersion_ = body.transform().version();
}

void PhysicsSystem::syncToWorld() {
    // Transforms that kept their version since the last look were not touched here or above, so
    // their scale and pose are as the world has them. Scale changes rebuild the collider's shape;
    // static colliders take their new pose.
    for (Collider* c : colliders_) {
        if (c->pending_) continue;
        const Transform& t = c->transform();
        if (t.version() == c->syncedVersion_) continue;
        // The version is left as it is here, because build() records scale and version together
        // when the shape is remade.
        if (worldScale(t) != c->appliedScale_) {
            markPending(*c);
            continue;
        }
        c->syncedVersion_ = t.version();
        // Colliders on a rigidbody stop here: the body carries them, and their offset is not
        // recomputed when only the pose changed.
        if (!c->staticBody_.valid()) continue;
        const glm::vec3 p = t.position();
        const glm::quat r = t.rotation();
        if (p != c->syncedPosition_) {
            world_.setPosition(c->staticBody_, p);
            c->syncedPosition_ = p;
        }
        if (r != c->syncedRotation_) {
            world_.setRotation(c->staticBody_, r);
            c->syncedRotation_ = r;
        }
    }

    // A new body may claim colliders that were static or belonged to a body higher up, so that
    // check needs all new bodies in place first.
    if (anyPending_ && !pendingBodies_.empty()) {
        for (Rigidbody* rb : pendingBodies_)
            if (rb->isActiveAndEnabled() && !rb->inWorld()) createBody(*rb);
        pendingBodies_.clear();
        // Colliders that now belong to a new body.
        for (Collider* c : colliders_)
            if (!c->pending_ && c->body_ != bodyFor(*c)) markPending(*c);
    }

    // Poses written by game code since the last step.
    for (Rigidbody* rb : bodies_) {
        if (!rb->inWorld()) continue;
        const Transform& t = rb->transform();
        if (t.version() == rb->syncedVersion_) continue;
        const glm::vec3 p = t.position();
        const glm::quat r = t.rotation();
        rb->syncedVersion_ = t.version();
        if (p != rb->syncedPosition_) {
            world_.setPosition(rb->id_, p);
            rb->syncedPosition_ = p;
        }
        if (r != rb->syncedRotation_) {
            world_.setRotation(rb->id_, r);
            rb->syncedRotation_ = r;
        }
    }

    // Runs last because build() reads body poses from the world to work out offsets; an older pose
    // there would shift the collider.
    flushPending();
}

void PhysicsSystem::flushPending() {
    if (!anyPending_) return;
    anyPending_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.pending_) continue;
        c.pending_ = false;
        // The old shape goes first, since build() overwrites the ids. If it was in a trigger, this
        // is where a leave and enter pair comes from.
        unbuild(c);
        build(c);
    }
}

void PhysicsSystem::build(Collider& c) {
    const Transform& t = c.transform();
    const glm::vec3 scale = worldScale(t);
    // Noted before the size check, so a collider refused for its scale is tried again once the
    // scale changes and not on every sync.
    c.appliedScale_ = scale;
    c.syncedVersion_ = t.version();
    ColliderDesc desc = c.shapeFor(scale);
    if (!usable(desc)) return;  // (nearly) zero scale: out of the world until it grows
    desc.isTrigger = c.isTrigger;
    desc.tag = c.tag();
    desc.user = &c;

    Rigidbody* rb = bodyFor(c);
    BodyId body;
    if (rb) {
        const glm::vec3 bodyPosition = world_.position(rb->id_);
        const glm::quat bodyRotation = world_.rotation(rb->id_);
        const glm::quat toBody = glm::inverse(bodyRotation);
        // Turns the world-space centre into the body's own frame. With the body at (10, 0, 0)
        // turned 90 degrees about y and the centre at (10, 0, 2), the difference (0, 0, 2) turned
        // back gives the offset (-2, 0, 0).
        desc.offset = toBody * (t.transformPoint(c.center) - bodyPosition);
        desc.rotation = toBody * t.rotation();
        body = rb->id_;
    } else {
        BodyDesc sd;
        sd.type = BodyType::Static;
        sd.position = t.position();
        sd.rotation = t.rotation();
        c.staticBody_ = world_.addBody(sd);
        c.syncedPosition_ = sd.position;
        c.syncedRotation_ = sd.rotation;
        // The static body already has the object's position and rotation, so only scale is left:
        // centre (0, 1, 0) at scale 2 gives (0, 2, 0).
        desc.offset = c.center * scale;
        body = c.staticBody_;
    }
    c.id_ = world_.addCollider(body, desc);
    c.body_ = c.id_.valid() ? rb : nullptr;
    // If the world gave no valid collider, its own static body would stay behind empty, so it is
    // taken out too.
    if (!c.id_.valid() && c.staticBody_.valid()) {
        world_.removeBody(c.staticBody_);
        c.staticBody_ = {};
    }
}

void PhysicsSystem::unbuild(Collider& c) {
    if (c.id_.valid()) world_.removeCollider(c.id_);
    if (c.staticBody_.valid()) world_.removeBody(c.staticBody_);
    c.id_ = {};
    c.staticBody_ = {};
    c.body_ = nullptr;
}

// The step ------------------------------------------------------------------------------------------

void PhysicsSystem::stepPhysics(float fixedDeltaTime) {
    syncToWorld();
    world_.step(fixedDeltaTime);
    // Transforms are updated before events go out, so trigger handlers read the poses of this
    // step.
    syncBack();
    dispatchTriggers();
}

void PhysicsSystem::syncBack() {
    for (Rigidbody* rb : bodies_) {
        if (!rb->inWorld()) continue;
        const glm::vec3 p = world_.position(rb->id_);
        const glm::quat r = world_.rotation(rb->id_);
        Transform& t = rb->transform();
        if (p != rb->syncedPosition_) t.setPosition(p);
        if (r != rb->syncedRotation_) t.setRotation(r);
        // What the transform now answers; a later difference means game code moved it.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
        rb->syncedVersion_ = t.version();
    }
}

void PhysicsSystem::dispatchTriggers() {
    world_.takeTriggerEvents(events_);
    if (events_.empty()) return;

    // A collider rebuilt for a new scale (or switched off and on again) leaves and enters again in
    // the same step; for the game nothing happened, so such pairs cancel out.
    const std::size_t n = events_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Only a leave followed by a later enter cancels; an enter followed by a leave is reported
        // in full. With leave(door, player), enter(door, player), leave(door, crate), just the
        // last remains.
        if (events_[i].kind != TriggerEvent::Kind::Leave || !events_[i].triggerUser) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            TriggerEvent& e = events_[j];
            if (e.kind == TriggerEvent::Kind::Enter && e.triggerUser == events_[i].triggerUser &&
                e.otherUser == events_[i].otherUser) {
                e.triggerUser = e.otherUser = nullptr;
                events_[i].triggerUser = events_[i].otherUser = nullptr;
                break;
            }
        }
    }

    for (const TriggerEvent& e : events_) {
        auto* trigger = static_cast<Collider*>(e.triggerUser);
        auto* other = static_cast<Collider*>(e.otherUser);
        if (!trigger || !other) continue;
        const bool enter = e.kind == TriggerEvent::Kind::Enter;
        // Each side hears about the other: the collider's object, then its rigidbody's object.
        struct Receiver {
            GameObject* object;
            Collider* about;
        } receivers[4] = {
            {&trigger->gameObject(), other},
            {trigger->body_ ? &trigger->body_->gameObject() : nullptr, other},
            {&other->gameObject(), trigger},
            {other->body_ ? &other->body_->gameObject() : nullptr, trigger},
        };
        for (int k = 0; k < 4; ++k) {
            GameObject* o = receivers[k].object;
            if (!o) continue;
            bool seen = false;
            // An object is told once per event: a trigger with its rigidbody on the same object
            // fills the first two places with that object.
            for (int m = 0; m < k; ++m) seen = seen || receivers[m].object == o;
            if (seen || !o->alive() || !o->activeInHierarchy()) continue;
            // Handlers run game code that may add components, so the count and the element are
            // fetched anew each round.
            for (std::size_t i = 0; i < o->components().size(); ++i) {
                Component* comp = o->components()[i].get();
                if (!comp->isActiveAndEnabled()) continue;
                if (enter) comp->onTriggerEnter(*receivers[k].about);
                else comp->onTriggerExit(*receivers[k].about);
            }
        }
    }
    events_.clear();
}

// Queries ----------------------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsSystem::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    syncToWorld();
    const std::optional<RayHit> hit = world_.raycast(origin, direction, maxDistance);
    if (!hit) return std::nullopt;
    return RaycastHit{static_cast<Collider*>(hit->user), hit->point, hit->normal, hit->distance};
}

} // namespace isles
