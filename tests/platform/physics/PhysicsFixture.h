#pragma once
// Small builders for physics tests: static boxes and capsules, dynamic characters, and running
// fixed steps.
#include "platform/physics/PhysicsWorld.h"

#include <string_view>

namespace isles::test {

inline constexpr float kStep = 0.02f;

struct Placed {
    BodyId body;
    ColliderId collider;
};

inline Placed addStatic(PhysicsWorld& world, glm::vec3 position, ColliderDesc collider,
                        std::string_view tag = {}) {
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.position = position;
    const BodyId body = world.addBody(desc);
    collider.tag = tag;
    return {body, world.addCollider(body, collider)};
}

inline Placed addStaticBox(PhysicsWorld& world, glm::vec3 centre, glm::vec3 half, std::string_view tag = {}) {
    return addStatic(world, centre, ColliderDesc::box(half), tag);
}

// A ground slab whose top face is at y = top.
inline Placed addGround(PhysicsWorld& world, float top = 0.0f, glm::vec3 half = {10.0f, 0.5f, 10.0f},
                        glm::vec3 centre = {0.0f, 0.0f, 0.0f}) {
    return addStaticBox(world, {centre.x, top - half.y, centre.z}, half, "Ground");
}

// An upright character capsule (radius 0.5, height 2) with rotation locked, as the game uses.
inline Placed addCharacter(PhysicsWorld& world, glm::vec3 position, bool gravity = true) {
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.position = position;
    desc.useGravity = gravity;
    desc.freezeRotation = {true, true, true};
    const BodyId body = world.addBody(desc);
    ColliderDesc collider = ColliderDesc::capsule(0.5f, 2.0f);
    collider.tag = "Character";
    return {body, world.addCollider(body, collider)};
}

inline void runSteps(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.step(kStep);
}

} // namespace isles::test
