// Trigger volumes: who enters and leaves, when, and what the events carry.
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isles {
namespace {

using test::addCharacter;
using test::kStep;
using Kind = TriggerEvent::Kind;

// An event written as "Enter Zone<-Character" for readable comparisons.
std::string describe(const TriggerEvent& e) {
    // Names the trigger first and the collider that met it second, whatever order they were
    // created in.
    return std::string(e.kind == Kind::Enter ? "Enter " : "Leave ") + std::string(e.triggerTag) + "<-" +
           std::string(e.otherTag);
}

// Gives each test a fresh world and one event buffer. A test places zones and bodies, steps, then
// takes the queued events, either as short strings or straight from the buffer when it needs ids
// and user pointers.
class PhysicsTrigger : public ::testing::Test {
protected:
    // The zone sits on a static body, so it reports moving bodies but not other static ones.
    test::Placed addZone(glm::vec3 centre, glm::vec3 half, std::string_view tag, void* user = nullptr) {
        ColliderDesc desc = ColliderDesc::box(half);
        desc.isTrigger = true;
        desc.user = user;
        return test::addStatic(world, centre, desc, tag);
    }

    // Returns everything queued since the last take, not just what this step added. Call drain()
    // first when an earlier removal may have queued something.
    std::vector<std::string> stepAndDescribe() {
        world.step(kStep);
        return drain();
    }

    std::vector<std::string> drain() {
        // Replaces the buffer's contents and empties the world's queue, so a step without changes
        // yields an empty list.
        world.takeTriggerEvents(events);
        std::vector<std::string> out;
        for (const TriggerEvent& e : events) out.push_back(describe(e));
        return out;
    }

    PhysicsWorld world;
    std::vector<TriggerEvent> events;
};

using Strings = std::vector<std::string>;

TEST_F(PhysicsTrigger, CharacterWalkingThroughEntersOnceAndLeavesOnceWithTagsAndUsers) {
    int zoneOwner = 0, characterOwner = 0;
    const auto zone = addZone({5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, "Zone", &zoneOwner);
    // Gravity is off so that the capsule keeps its height and only x changes.
    const auto walker = addCharacter(world, {0.05f, 0.0f, 0.0f}, false);
    world.setColliderUser(walker.collider, &characterOwner);
    world.setVelocity(walker.body, {5.0f, 0.0f, 0.0f});

    // x = 0.05 + 0.1 n after step n; the zone spans 4..6 and the capsule is 0.5 wide each side.
    std::vector<int> enterSteps, leaveSteps;
    // Runs well past the exit at step 65, so a repeated enter or leave would show up as an extra
    // entry.
    for (int n = 1; n <= 80; ++n) {
        world.step(kStep);
        world.takeTriggerEvents(events);
        for (const TriggerEvent& e : events) {
            (e.kind == Kind::Enter ? enterSteps : leaveSteps).push_back(n);
            EXPECT_EQ(e.trigger, zone.collider);
            EXPECT_EQ(e.other, walker.collider);
            EXPECT_EQ(e.triggerTag, "Zone");
            EXPECT_EQ(e.otherTag, "Character");
            EXPECT_EQ(e.triggerUser, &zoneOwner);
            EXPECT_EQ(e.otherUser, &characterOwner);
        }
    }
    // The leading edge is at 0.55 + 0.1 n and passes 4 at n = 34.5, so step 35 is the first
    // inside. The trailing edge, at -0.45 + 0.1 n, passes 6 at n = 64.5. The start offset of 0.05
    // puts both crossings midway between steps, where rounding cannot shift them.
    EXPECT_EQ(enterSteps, std::vector<int>{35});
    EXPECT_EQ(leaveSteps, std::vector<int>{65});
    // A trigger never pushes.
    EXPECT_FLOAT_EQ(world.velocity(walker.body).x, 5.0f);
}

TEST_F(PhysicsTrigger, DisablingEitherSideLeavesAtTheNextStepAndEnablingEntersAgain) {
    const auto zone = addZone({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, "Zone");
    const auto walker = addCharacter(world, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter Zone<-Character"});
    // Staying inside is not an event; only a change since the previous step is.
    EXPECT_EQ(stepAndDescribe(), Strings{});

    // Disabling only marks the collider; the pair is compared again in the next step, which then
    // reports the leave once.
    world.setColliderEnabled(walker.collider, false);
    EXPECT_EQ(drain(), Strings{}) << "nothing until the step";
    EXPECT_EQ(stepAndDescribe(), Strings{"Leave Zone<-Character"});
    EXPECT_EQ(stepAndDescribe(), Strings{});
    world.setColliderEnabled(walker.collider, true);
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter Zone<-Character"});

    // The same sequence from the zone's side, since either half of a pair can end it.
    world.setColliderEnabled(zone.collider, false);
    EXPECT_EQ(stepAndDescribe(), Strings{"Leave Zone<-Character"});
    world.setColliderEnabled(zone.collider, true);
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter Zone<-Character"});

    // Off and on again between two steps: nothing happened as far as the zone can tell.
    world.setColliderEnabled(walker.collider, false);
    // Events come from comparing overlaps at one step with those at the previous one, so a change
    // undone in between leaves no trace.
    world.setColliderEnabled(walker.collider, true);
    EXPECT_EQ(stepAndDescribe(), Strings{});
}

TEST_F(PhysicsTrigger, RemovedColliderOrBodyLeavesAtOnceAndItsSlotStartsClean) {
    int owner = 0;
    addZone({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, "Zone");
    const auto walker = addCharacter(world, {0.0f, 0.0f, 0.0f}, false);
    world.setColliderUser(walker.collider, &owner);
    world.step(kStep);
    // Discards the enter event, so the count after the removal covers the removal alone.
    drain();

    // Unlike disabling, removal queues the leave event right away, as no later step could look the
    // collider up.
    world.removeCollider(walker.collider);
    world.takeTriggerEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(describe(events[0]), "Leave Zone<-Character");
    // The event still carries the user pointer, tag and id of the removed collider, although the
    // world no longer knows that id.
    EXPECT_EQ(events[0].otherUser, &owner);
    EXPECT_EQ(events[0].other, walker.collider);
    EXPECT_FALSE(world.contains(walker.collider));

    // The freed slot is reused by a collider far away: no stale pair survives.
    ColliderDesc other = ColliderDesc::sphere(0.5f);
    other.tag = "Other";
    const ColliderId reused = world.addCollider(walker.body, other);
    EXPECT_EQ(reused.index, walker.collider.index);
    // Same index but a different id, so a handle kept from before cannot reach the new collider.
    EXPECT_NE(reused, walker.collider);
    // The new collider was added inside the zone but is moved out before any step, so no enter may
    // be reported.
    world.setPosition(walker.body, {50.0f, 0.0f, 0.0f});
    EXPECT_EQ(stepAndDescribe(), Strings{});
    world.setPosition(walker.body, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter Zone<-Other"});

    // Removing the body takes its colliders along. The leave comes at once, and the following step
    // must not repeat it.
    world.removeBody(walker.body);
    EXPECT_EQ(drain(), Strings{"Leave Zone<-Other"});
    EXPECT_EQ(stepAndDescribe(), Strings{});
}

TEST_F(PhysicsTrigger, CrossingFromOneZoneIntoTheNextLeavesBeforeEntering) {
    // A handling by slot order alone would report the enter into B before the leave from A. The
    // zones meet at x = 0, and the probe of radius 0.2 at x = -1 or 1 touches just one of them.
    addZone({1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, "B");  // created first, lower slot
    addZone({-1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, "A");
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = {-1.0f, 0.0f, 0.0f};
    const BodyId probe = world.addBody(desc);
    ColliderDesc dot = ColliderDesc::sphere(0.2f);
    dot.tag = "P";
    world.addCollider(probe, dot);
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter A<-P"});

    // Jumps across the border between two steps, so both changes fall into the same step.
    world.setPosition(probe, {1.0f, 0.0f, 0.0f});
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(stepAndDescribe(), (Strings{"Leave A<-P", "Enter B<-P"}));
}

TEST_F(PhysicsTrigger, TriggerOnMovingBodySeesStaticAndMovingSolidsButNotStaticPairs) {
    // A trigger carried by an animal meets a deposit; a static zone over a static deposit never
    // reports anything; two triggers do not report each other.
    test::addStatic(world, {0.0f, 0.0f, 3.0f}, ColliderDesc::capsule(0.3f, 2.0f), "Deposit");
    // Encloses the deposit from the start, yet neither side can move, so the pair is not reported.
    addZone({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 1.0f}, "StaticZone");

    BodyDesc animalDesc;
    animalDesc.type = BodyType::Dynamic;
    animalDesc.useGravity = false;
    const BodyId animal = world.addBody(animalDesc);
    ColliderDesc sense = ColliderDesc::sphere(1.0f);
    sense.isTrigger = true;
    sense.tag = "AnimalZone";
    world.addCollider(animal, sense);

    EXPECT_EQ(stepAndDescribe(), Strings{});
    // The centres are now 1 apart, less than the radii 1 + 0.3. The sensor also reaches into
    // StaticZone, which must not show up because both are triggers.
    world.setPosition(animal, {0.0f, 0.0f, 2.0f});
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter AnimalZone<-Deposit"});

    // At 1.2 from the sensor's centre the character is within 1 + 0.5. Its front ends at z = 1.3,
    // short of StaticZone, which begins at 2.
    const auto walker = addCharacter(world, {0.0f, 0.0f, 0.8f}, false);
    EXPECT_EQ(stepAndDescribe(), Strings{"Enter AnimalZone<-Character"});
    // Compared exactly: with no velocity and no gravity, even the smallest push would change the
    // value.
    EXPECT_EQ(world.position(walker.body).z, 0.8f) << "the trigger does not push the character";
}

} // namespace
} // namespace isles
