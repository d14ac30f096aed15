/*
 * Checks the queries that report which characters, deposits and resource pieces lie within a
 * radius of a point, measured on the ground plane. A small world builds a scene, one set of
 * registries and a query object wired to them; its helpers create an object, set the fields the
 * query reads and append the entry to its registry by hand. Each kind has its own gate besides
 * distance, and results keep registry order. Later tests alter the registries between queries,
 * where a remembered position must not be used for a different entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

// The registries filled by hand; no frame runs, so the entries keep exactly what the test gives.
struct World {
    // The scene has to stay the first member: the two initialisers below create objects in it, and
    // members are initialised in declaration order.
    Scene scene;
    ObjectsDynamicList* lists = scene.createObject("Lists")->addComponent<ObjectsDynamicList>();
    // Runs after the registries exist, so the query is wired to them before a test can use it.
    ObjectsDynamicListProximityCheck* query = [this] {
        auto* q = scene.createObject("Proximity")->addComponent<ObjectsDynamicListProximityCheck>();
        q->objectsDynamicList = lists;
        return q;
    }();

    // The position is local, so for a child it is relative to the parent. It equals the world
    // position for objects without a parent, and for children of a group at the origin.
    GameObject* at(const char* name, glm::vec3 p, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->transform().setLocalPosition(p);
        return o;
    }
    // The player check is set before registering because the query takes a character's position
    // and active flag from the body that check sits on, not from the inventory itself.
    HeldResources* character(const char* name, glm::vec3 p, GameObject* parent = nullptr) {
        GameObject* o = at(name, p, parent);
        auto* held = o->addComponent<HeldResources>();
        held->isPlayerCheck = o->addComponent<IsPlayerCheck>();
        lists->allCharactersHeldResources.push_back(held);
        return held;
    }
    // The island set is a plain reference and not the parent, so switching the set off leaves the
    // deposit's own active flag untouched. It may be null.
    DepositOperator* deposit(const char* name, glm::vec3 p, GameObject* islandSet) {
        auto* d = at(name, p)->addComponent<DepositOperator>();
        d->islandSet = islandSet;
        lists->depositOperators.push_back(d);
        return d;
    }
    ResourceOperator* piece(const char* name, glm::vec3 p, bool activated) {
        auto* r = at(name, p)->addComponent<ResourceOperator>();
        r->activated = activated;
        lists->resourceOperators.push_back(r);
        return r;
    }
};

} // namespace

TEST(Proximity, TheDistanceIsHorizontalAndTheBoundInclusive) {
    // The 3-4-5 triangle gives a distance of exactly 5, which passes at radius 5 and fails at the
    // largest float below it. Distance 0 must fail at radius -0.5, which a comparison of squares
    // alone would let through, as 0 <= 0.25. A NaN in x fails since comparisons with NaN are
    // false, while a NaN height never enters the sum.
    World w;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        glm::vec3 a, b;
        float radius;
        bool inRange;
    } cases[] = {
        {"same x and z, heights 0 and 100, radius 0", {2, 0, -3}, {2, 100, -3}, 0, true},
        {"exactly on the circle", {0, 0, 0}, {3, 9, 4}, 5, true},
        {"a hair outside", {0, 0, 0}, {3, 0, 4}, std::nextafter(5.0f, 0.0f), false},
        {"inside, negative coordinates", {-1, 0, -1}, {-2, 0, -2}, 1.5f, true},
        {"negative radius on the same point", {1, 1, 1}, {1, 1, 1}, -0.5f, false},
        {"NaN distance", {nan, 0, 0}, {0, 0, 0}, 1000, false},
        {"NaN height is ignored", {0, nan, 0}, {0, 0, 0}, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(w.query->ProximityCheck(c.a, c.b, c.radius), c.inRange) << c.name;
        // Distance is symmetric, so exchanging the two points must not change the answer.
        EXPECT_EQ(w.query->ProximityCheck(c.b, c.a, c.radius), c.inRange) << c.name << " (swapped)";
    }
}

TEST(Proximity, CharactersAreGatedByTheirBodysOwnFlagAndComeInRegistryOrder) {
    World w;
    // The group sits at the origin, so its child's local position is also its world position.
    GameObject* offGroup = w.at("SwitchedOffGroup", {0, 0, 0});
    offGroup->setActive(false);
    HeldResources* far = w.character("Far", {0, 0, 4});
    HeldResources* near = w.character("Near", {1, 0, 0});
    HeldResources* off = w.character("Off", {0, 0, 1});
    off->gameObject().setActive(false);  // a worker switched off, holding resources
    off->resources.push_back({"Wood", 5, true});
    HeldResources* underOffParent = w.character("UnderOffParent", {0, 0, 2}, offGroup);
    w.character("OutOfRange", {10, 0, 0});
    HeldResources* mid = w.character("Mid", {0, 50, 2});

    // The horizontal distances in registry order are 4, 1, 2 and 2. Far passes because the bound
    // is inclusive, Mid because its height of 50 is ignored, and UnderOffParent because an
    // inactive parent does not count. Off is at distance 1 but its own flag excludes it.
    EXPECT_EQ(w.query->AnyCharacterHeldResourcesProximityCheck({0, 0, 0}, 4),
              (std::vector<HeldResources*>{far, near, underOffParent, mid}));  // not nearest first

    // A removed character is no longer reported.
    w.scene.destroy(&near->gameObject());
    // The test does not take the entry out of the registry itself; the next query, made after a
    // frame has run, must leave it out and keep the others in order.
    runFrame(w.scene, 1.0f / 60);
    EXPECT_EQ(w.query->AnyCharacterHeldResourcesProximityCheck({0, 0, 0}, 4),
              (std::vector<HeldResources*>{far, underOffParent, mid}));
}

TEST(Proximity, DepositsNeedTheirOwnFlagAndAnActiveIslandSet) {
    World w;
    GameObject* unlocked = w.at("IslandSet1", {0, 0, 0});
    GameObject* locked = w.at("IslandSet2", {0, 0, 0});
    locked->setActive(false);
    DepositOperator* a = w.deposit("TreeA", {2, 0, 0}, unlocked);
    w.deposit("TreeOnLockedSet", {1, 0, 0}, locked);
    w.deposit("TreeWithoutSet", {1, 0, 1}, nullptr);
    DepositOperator* off = w.deposit("TreeOff", {0, 0, 1}, unlocked);
    off->gameObject().setActive(false);
    DepositOperator* b = w.deposit("RockB", {0, 3, -1}, unlocked);
    w.deposit("FarRock", {0, 0, 9}, unlocked);

    // Without the gates five deposits would be near enough. TreeOnLockedSet, TreeWithoutSet and
    // TreeOff each fail one gate, a missing set counting like an inactive one, and RockB passes at
    // distance 1 despite its height of 3.
    EXPECT_EQ(w.query->DepositProximityCheck({0, 0, 0}, 2.5f), (std::vector<DepositOperator*>{a, b}));

    locked->setActive(true);  // the island set is unlocked: its deposits pass from now on
    EXPECT_EQ(w.query->DepositProximityCheck({0, 0, 0}, 2.5f).size(), 3u);
}

TEST(Proximity, PiecesAreGatedByTheirActivatedFlagOnly) {
    World w;
    // StillFlyingOut is in range, at horizontal distance 1, so only its flag keeps it out of the
    // first result.
    ResourceOperator* landed = w.piece("Landed", {1, 0, 0}, true);
    ResourceOperator* flying = w.piece("StillFlyingOut", {0, 2, 1}, false);
    ResourceOperator* hidden = w.piece("ActivatedButObjectOff", {0, 0, 1}, true);
    hidden->gameObject().setActive(false);
    w.piece("FarAway", {5, 0, 5}, true);

    EXPECT_EQ(w.query->ResourceProximityCheck({0, 0, 0}, 1.5f), (std::vector<ResourceOperator*>{landed, hidden}));

    flying->ActivateThisResource();  // the end of its fly-out
    // The newly activated piece appears between the other two, at its registry place and not at
    // the end.
    EXPECT_EQ(w.query->ResourceProximityCheck({0, 0, 0}, 1.5f),
              (std::vector<ResourceOperator*>{landed, flying, hidden}));
}

TEST(Proximity, NoMatchGivesAnEmptyListAndAKeptListIsRefilled) {
    World w;
    w.character("Player", {0, 0, 0});
    w.piece("Piece", {0, 0, 0}, true);
    // Three ways to get nothing: the character is too far away, no deposit is registered, and a
    // negative radius rejects even a piece lying on the point itself.
    EXPECT_TRUE(w.query->AnyCharacterHeldResourcesProximityCheck({100, 0, 0}, 1).empty());
    EXPECT_TRUE(w.query->DepositProximityCheck({0, 0, 0}, 1).empty());
    EXPECT_TRUE(w.query->ResourceProximityCheck({0, 0, 0}, -1).empty());

    // This overload writes into the caller's list, so it must drop the earlier results first: the
    // second query matches nothing and has to leave the list empty, not holding the piece from the
    // first.
    std::vector<ResourceOperator*> kept;
    w.query->ResourceProximityCheck({0, 0, 0}, 1, kept);
    EXPECT_EQ(kept.size(), 1u);
    w.query->ResourceProximityCheck({9, 0, 0}, 1, kept);
    EXPECT_TRUE(kept.empty());

    ObjectsDynamicListProximityCheck unset;  // without its registry, queries find nothing
    EXPECT_TRUE(unset.ResourceProximityCheck({0, 0, 0}, 1).empty());
}

// A query keeps per registry slot where the entry's object is; registries changed after a query
// (an entry replaced, the list swapped or emptied) are read as they are now.
TEST(Proximity, RegistriesChangedBetweenQueriesAreReadAsTheyAreNow) {
    World w;
    GameObject* set = w.at("IslandSet", {0, 0, 0});
    DepositOperator* near = w.deposit("Near", {1, 0, 0}, set);
    DepositOperator* far = w.deposit("Far", {8, 0, 0}, set);
    ResourceOperator* a = w.piece("A", {1, 0, 0}, true);
    ResourceOperator* b = w.piece("B", {9, 0, 0}, true);
    // These first queries matter: they give the query positions to remember for each slot, which
    // the changes below then make stale.
    EXPECT_EQ(w.query->DepositProximityCheck({0, 0, 0}, 2), std::vector<DepositOperator*>{near});
    EXPECT_EQ(w.query->ResourceProximityCheck({0, 0, 0}, 2), std::vector<ResourceOperator*>{a});

    // Slot 0 now holds Far at distance 1 and slot 1 holds Near at distance 5. If the slots still
    // used the objects seen before, slot 0 would measure Near and slot 1 Far, and the wrong
    // deposit would be returned.
    std::swap(w.lists->depositOperators[0], w.lists->depositOperators[1]);
    far->transform().setPosition({0, 0, 1});
    near->transform().setPosition({5, 0, 0});
    EXPECT_EQ(w.query->DepositProximityCheck({0, 0, 0}, 2), std::vector<DepositOperator*>{far});
    // Both slots now name the same piece, and it is reported once per slot because duplicates are
    // not merged. Moving A away makes a stale slot 0 fail the distance test.
    w.lists->resourceOperators[0] = b;
    b->transform().setPosition({0, 0, -1});
    a->transform().setPosition({9, 0, 0});
    EXPECT_EQ(w.query->ResourceProximityCheck({0, 0, 0}, 2), (std::vector<ResourceOperator*>{b, b}));
    w.lists->resourceOperators.clear();
    EXPECT_TRUE(w.query->ResourceProximityCheck({0, 0, 0}, 2).empty());
    // A null entry is passed over without ending the search, so the piece in the slot after it is
    // still found.
    w.lists->resourceOperators = {nullptr, a};
    a->transform().setPosition({1, 0, 0});
    EXPECT_EQ(w.query->ResourceProximityCheck({0, 0, 0}, 2), std::vector<ResourceOperator*>{a});

    // A character whose player check now sits on another body is found where that body is.
    HeldResources* held = w.character("Carrier", {1, 0, 0});
    HeldResources* other = w.character("Other", {9, 0, 0});
    EXPECT_EQ(w.query->AnyCharacterHeldResourcesProximityCheck({0, 0, 0}, 2), std::vector<HeldResources*>{held});
    // The inventory's own object stays at distance 1, but its player check now belongs to a body
    // at distance 9, so neither character is in range.
    held->isPlayerCheck = other->isPlayerCheck;
    EXPECT_TRUE(w.query->AnyCharacterHeldResourcesProximityCheck({0, 0, 0}, 2).empty());
    w.lists->allCharactersHeldResources = {other, held};
    // Both entries now take their position from this one body, so moving it to distance 1 brings
    // both into range, in the new registry order.
    other->transform().setPosition({0, 0, 1});
    EXPECT_EQ(w.query->AnyCharacterHeldResourcesProximityCheck({0, 0, 0}, 2), (std::vector<HeldResources*>{other, held}));
}

TEST(Proximity, TheLastCreatedInstanceWinsUntilItsSceneUnloads) {
    auto w = std::make_unique<World>();
    // The world already made one query object, so this second one takes over the static. Unloading
    // destroys both, and the static must end null instead of pointing at either.
    auto* second = w->scene.createObject("Proximity2")->addComponent<ObjectsDynamicListProximityCheck>();
    EXPECT_EQ(ObjectsDynamicListProximityCheck::instance, second);
    w.reset();
    EXPECT_EQ(ObjectsDynamicListProximityCheck::instance, nullptr);
}
