// The proximity queries keep each registry's objects on a grid of the ground. Whatever happens to
// the objects between two queries (moved alone or with their parent, reparented, switched off,
// removed, replaced in the registry, pushed far out), a query lists exactly what a walk over the
// whole registry lists, in the same order, and the nearest deposit it names is the one a walk names
// (ties included). Positions sit on a half-unit lattice, so entries fall
// exactly on the query circles and on the cell borders.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/ProximityGrid.h"
#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

// Enough entries for every registry to be kept on the grid, even after some are dropped.
constexpr int kEntries = int(ProximityGrid::kGridFrom) * 4;

// Distance on the ground: height is left out, and the border counts as inside. An offset of (3, 4)
// is within 5, but not within the next smaller float.
bool within(glm::vec3 a, glm::vec3 b, float r) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dz * dz + dx * dx) <= r;
}
// Asks for the object's own switch only. A child of a switched-off parent still counts as on.
bool on(const GameObject& o) { return o.alive() && o.activeSelf(); }

// A field of deposits, pieces and characters, with the query component under test and the plain
// walks that give the expected answers. The walks must stay simple and keep nothing between calls,
// since the queries are judged by them.
struct Field {
    Scene scene;
    ObjectsDynamicList* lists = scene.createObject("Lists")->addComponent<ObjectsDynamicList>();
    // Members are initialised in the order they are declared, so the scene and the lists must stay
    // above this one, which uses both.
    ObjectsDynamicListProximityCheck* query = [this] {
        auto* q = scene.createObject("Proximity")->addComponent<ObjectsDynamicListProximityCheck>();
        q->objectsDynamicList = lists;
        return q;
    }();
    // A fixed seed gives the same field and the same changes on each run, so a failing step can be
    // repeated.
    Random random{11};
    GameObject* groupA = scene.createObject("GroupA");
    GameObject* groupB = scene.createObject("GroupB");
    GameObject* islandOn = scene.createObject("IslandSetOn");
    GameObject* islandOff = scene.createObject("IslandSetOff");

    Field() {
        islandOff->setActive(false);
        for (int i = 0; i < kEntries; ++i) {
            GameObject* d = object("Deposit", i);
            auto* deposit = d->addComponent<DepositOperator>();
            // The first test wins where both hold: slot 38 gives 3 for 7 and 5 for 11, and goes to
            // the switched-off island. Slot 5 gets no island and slot 0 the one that is on.
            deposit->islandSet = i % 7 == 3 ? islandOff : i % 11 == 5 ? nullptr : islandOn;
            deposit->Type = i % 3 == 0 ? "Stone" : "Wood";
            // Slots 2, 7, 12 and so on start empty. The nearest-deposit search must pass over
            // them, while the range query still lists them.
            deposit->depositHP = i % 5 == 2 ? 0 : 3;
            if (i % 9 == 4) d->setActive(false);
            lists->depositOperators.push_back(deposit);

            auto* piece = object("Piece", i)->addComponent<ResourceOperator>();
            piece->activated = i % 4 != 1;
            lists->resourceOperators.push_back(piece);

            GameObject* c = object("Character", i);
            auto* held = c->addComponent<HeldResources>();
            // The check starts on the character's own object. A later step parts the two, which
            // shows whose position the query follows.
            held->isPlayerCheck = c->addComponent<IsPlayerCheck>();
            if (i % 8 == 6) c->setActive(false);
            lists->allCharactersHeldResources.push_back(held);
        }
    }

    // A lattice point of [-16, 16] x [-16, 16], height anywhere.
    glm::vec3 spot() {
        // Halves are exact in a float, so distances such as 2.5 come out exact and entries land
        // right on a circle instead of just beside it.
        return {float(random.range(-32, 32)) * 0.5f, float(random.range(-4, 4)), float(random.range(-32, 32)) * 0.5f};
    }
    // Slots go in turn to groupA, groupB and no parent, so moving a group shifts about a third of
    // each registry. The position is set after the parent is given.
    GameObject* object(const char* kind, int i) {
        GameObject* parent = i % 3 == 0 ? groupA : i % 3 == 1 ? groupB : nullptr;
        GameObject* o = scene.createObject(kind + std::to_string(i), parent);
        o->transform().setPosition(spot());
        return o;
    }
    template <class T> T* pick(const Registry<T>& registry) {
        // The upper bound is the last slot, so the registry must not be empty.
        return registry[std::size_t(random.range(0, int(registry.size()) - 1))];
    }
    // Draws one entry of each kind per round, on its own, so the same entry can come up twice. A
    // change that toggles something then puts it back.
    template <class F> void forSome(int count, F f) {
        for (int k = 0; k < count; ++k) {
            f(pick(lists->depositOperators), pick(lists->resourceOperators), pick(lists->allCharactersHeldResources));
        }
    }

    // The whole registries walked, as the queries are documented.
    std::vector<DepositOperator*> depositsNear(glm::vec3 p, float r) const {
        std::vector<DepositOperator*> out;
        // Entries are added in registry order, and the vectors are compared whole, so a query that
        // finds the right deposits in another order fails.
        for (DepositOperator* d : lists->depositOperators)
            if (d && within(d->transform().position(), p, r) && on(d->gameObject()) && d->islandSet && on(*d->islandSet))
                out.push_back(d);
        return out;
    }
    std::vector<ResourceOperator*> piecesNear(glm::vec3 p, float r) const {
        std::vector<ResourceOperator*> out;
        // Only the piece's own flag gates it. One whose object is switched off is still listed
        // while it is activated.
        for (ResourceOperator* piece : lists->resourceOperators)
            if (piece && piece->activated && within(piece->transform().position(), p, r)) out.push_back(piece);
        return out;
    }
    std::vector<HeldResources*> charactersNear(glm::vec3 p, float r) const {
        std::vector<HeldResources*> out;
        for (HeldResources* h : lists->allCharactersHeldResources) {
            if (!h || !h->isPlayerCheck) continue;
            // Both the switch and the position come from the object that carries the player check,
            // which need not be the one that holds the resources.
            const GameObject& body = h->isPlayerCheck->gameObject();
            if (on(body) && within(body.transform().position(), p, r)) out.push_back(h);
        }
        return out;
    }

    // The nearest deposit as the quest pointer has always looked for it: the first one met wins
    // until a later one is strictly nearer (in a straight line).
    DepositOperator* closestNotEmpty(glm::vec3 p, const std::string& type) const {
        DepositOperator* kept = nullptr;
        float keptDistance = 0;
        for (DepositOperator* d : lists->depositOperators) {
            // The deposit's own switch is not asked for here, unlike in depositsNear; only its
            // island's is.
            if (!d || d->depositHP < 1 || !d->islandSet || !d->islandSet->activeSelf() || d->Type != type) continue;
            const float distance = glm::distance(p, d->transform().position());
            // With distances 5, 5 and 3 the first is kept, the tie is passed over and the third
            // replaces it. If the first kept distance is NaN, each later comparison is false and
            // that deposit stays.
            if (!kept || distance < keptDistance) {
                kept = d;
                keptDistance = distance;
            }
        }
        return kept;
    }

    // Asks each query from several places and compares the answer with the walk's. The step name
    // is printed on failure, to tell which change the query missed.
    void expectSameAsWalk(const char* step) {
        const glm::vec3 probes[] = {{0, 0, 0}, {4, 0, -4}, {2.5f, 3, 1.5f}, {-8, 0, 12}, {16, 0, 16}, {-3.75f, 0, 7.25f}};
        // Radius 0 takes only what stands exactly on the point. The pair of 5 and the float just
        // below it tells an entry on the circle from one inside. 60 covers the whole field as
        // built, whose corners are about 45 apart.
        const float radii[] = {0, 0.5f, 2.2f, 3, 4, 5, std::nextafter(5.0f, 0.0f), 12, 60};
        // The vectors are used again without being cleared, so entries left over from the query
        // before would show as a mismatch.
        std::vector<DepositOperator*> deposits;
        std::vector<ResourceOperator*> pieces;
        std::vector<HeldResources*> characters;
        for (glm::vec3 p : probes) {
            for (float r : radii) {
                query->DepositProximityCheck(p, r, deposits);
                query->ResourceProximityCheck(p, r, pieces);
                query->AnyCharacterHeldResourcesProximityCheck(p, r, characters);
                EXPECT_EQ(deposits, depositsNear(p, r)) << step << ", deposits at " << p.x << "," << p.z << " r " << r;
                EXPECT_EQ(pieces, piecesNear(p, r)) << step << ", pieces at " << p.x << "," << p.z << " r " << r;
                EXPECT_EQ(characters, charactersNear(p, r)) << step << ", characters at " << p.x << "," << p.z << " r " << r;
            }
        }
        // Near the deposits, amid them and far off (the rings widen until the answer is sure).
        const glm::vec3 from[] = {{0, 0, 0}, {2.5f, 3, 1.5f}, {16, -2, 16}, {-3.75f, 0, 7.25f}, {12, 0, -12}, {-12, 1, -10},
                                  {60, 1, -45}, {-300, 0, 9}};
        for (glm::vec3 p : from) {
            // No deposit is given the type "Gold", so that search has to run out and return null.
            for (const char* type : {"Wood", "Stone", "Gold"}) {
                EXPECT_EQ(query->ClosestNotEmptyDeposit(p, type), closestNotEmpty(p, type))
                    << step << ", nearest " << type << " to " << p.x << "," << p.y << "," << p.z;
            }
        }
    }
};

} // namespace

TEST(ProximityIndex, ListsWhatAWalkOfTheWholeRegistryListsWhateverHappensBetweenQueries) {
    // One field serves all the steps, so each change works on what the earlier ones left. Moving a
    // step alters the meaning of those after it.
    Field w;
    const struct {
        const char* name;
        void (*change)(Field&);
    } steps[] = {
        {"as built", [](Field&) {}},
        {"single entries moved",
         [](Field& w) {
             // Forty draws move some entries and leave others still, so the index has to update a
             // part of itself.
             w.forSome(40, [&](DepositOperator* d, ResourceOperator* p, HeldResources* h) {
                 d->transform().setPosition(w.spot());
                 p->transform().setPosition(w.spot());
                 h->transform().setPosition(w.spot());
             });
         }},
        {"a parent moved: its children move with it", [](Field& w) { w.groupA->transform().setPosition({4.5f, 0, -3}); }},
        {"a parent moved twice and turned, its children not read in between",
         [](Field& w) {
             // Nothing reads a position between these calls, so the children have to be found from
             // the last state alone. The quarter turn takes a child lying two units out along x to
             // two units out along z.
             w.groupB->transform().setLocalPosition({-2, 0, 6});
             w.groupB->transform().setLocalPosition({1, 0, 2});
             w.groupB->transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"entries moved to another parent",
         [](Field& w) {
             w.forSome(20, [&](DepositOperator* d, ResourceOperator* p, HeldResources* h) {
                 // The three calls cover both values of the second argument as well as a null
                 // parent.
                 d->gameObject().setParent(w.groupB, false);
                 p->gameObject().setParent(w.groupA, true);
                 h->gameObject().setParent(nullptr, false);
             });
         }},
        {"switched off and on, pieces activated and not",
         [](Field& w) {
             // Swaps which island is on: deposits listed until now drop out, and those of the
             // other island appear without having moved.
             w.islandOff->setActive(true);
             w.islandOn->setActive(false);
             w.forSome(30, [&](DepositOperator* d, ResourceOperator* p, HeldResources* h) {
                 d->gameObject().setActive(!d->gameObject().activeSelf());
                 p->activated = !p->activated;
                 h->gameObject().setActive(!h->gameObject().activeSelf());
             });
             w.groupA->setActive(false);  // parents' flags are not a gate
         }},
        {"removed at the end of a frame",
         [](Field& w) {
             w.forSome(10, [&](DepositOperator* d, ResourceOperator* p, HeldResources* h) {
                 w.scene.destroy(&d->gameObject());
                 w.scene.destroy(&p->gameObject());
                 w.scene.destroy(&h->gameObject());
             });
             // Destroyed objects go at the end of a frame, so one has to run before the queries
             // are compared.
             runFrame(w.scene, 1.0f / 60);
         }},
        {"registry entries swapped, emptied, added and dropped",
         [](Field& w) {
             auto& d = w.lists->depositOperators;
             std::swap(d[3], d[d.size() - 20]);
             // An empty slot must be skipped by the queries without shifting the slots after it.
             d[7] = nullptr;
             d.erase(d.begin() + 20);  // every later entry moves down one slot
             auto* fresh = w.object("NewDeposit", 1)->addComponent<DepositOperator>();
             // This island was switched on in an earlier step, so the new deposit can be listed at
             // once.
             fresh->islandSet = w.islandOff;
             d.push_back(fresh);
             auto& p = w.lists->resourceOperators;
             p[10] = p[11];  // one piece listed twice
             // Inserting at the front moves each piece up one slot, so the one listed twice now
             // sits in slots 11 and 12. The far-out step reaches it through slot 12.
             p.insert(p.begin(), w.object("NewPiece", 2)->addComponent<ResourceOperator>());
             p.front()->activated = true;
             auto& c = w.lists->allCharactersHeldResources;
             std::swap(c.front(), c.back());
             c.erase(c.begin() + 5, c.begin() + 9);
         }},
        {"characters' player checks moved to other bodies",
         [](Field& w) {
             auto& c = w.lists->allCharactersHeldResources;
             // Two characters now share one body, so a query lists both or neither, and moving
             // that body moves both.
             c[2]->isPlayerCheck = c[40]->isPlayerCheck;
             c[3]->isPlayerCheck = nullptr;
             // Writing the same pointer back must change nothing.
             c[4]->isPlayerCheck = c[4]->isPlayerCheck;
         }},
        {"deposits emptied, refilled and of another type",
         [](Field& w) {
             w.forSome(30, [&](DepositOperator* d, ResourceOperator*, HeldResources*) {
                 // A full deposit becomes empty and an empty one gets 1. Only those just refilled
                 // may change type, on a draw of 0 out of 0 and 1.
                 d->depositHP = d->depositHP > 0 ? 0 : 1;
                 if (d->depositHP > 0 && w.random.range(0, 1) == 0) d->Type = d->Type == "Wood" ? "Stone" : "Wood";
             });
         }},
        {"far out and not a number",
         [](Field& w) {
             w.lists->depositOperators[1]->transform().setPosition({1e7f, 0, 0});
             // Any comparison with NaN is false, so this piece is in range of nothing, even at the
             // largest radius.
             w.lists->resourceOperators[2]->transform().setPosition({0, 0, std::numeric_limits<float>::quiet_NaN()});
             w.lists->allCharactersHeldResources[6]->isPlayerCheck->transform().setPosition({-3e8f, 0, 2});
             // Carries the group's children out with it, so many entries leave the field through
             // one parent.
             w.groupB->transform().setPosition({0, 0, 2e6f});
             w.lists->resourceOperators[12]->transform().setPosition({0.5f, 0, 0.5f});  // the piece listed twice
             // No straight-line distance to it: the nearest is then the first met in the registry.
             // (One without a parent, whose sideways position stays a number.)
             w.lists->depositOperators[2]->transform().setPosition({2, std::numeric_limits<float>::quiet_NaN(), 2});
             // Makes the deposit a candidate for the nearest search, so its missing distance
             // really comes into play.
             w.lists->depositOperators[2]->depositHP = 1;
             w.lists->depositOperators[2]->islandSet = w.islandOff;  // switched on by now
             w.islandOn->setActive(true);  // deposits all around again
         }},
        {"back from far out", [](Field& w) {
             // Entries once out of reach have to be found again at ordinary places.
             w.lists->depositOperators[1]->transform().setPosition({1, 0, 1});
             w.lists->depositOperators[2]->transform().setPosition({2, 0, 2});
             w.lists->resourceOperators[2]->transform().setPosition({4, 0, 4});
             w.groupB->transform().setPosition({0, 0, 0});
         }},
        {"registries cut short of the grid and grown back",
         [](Field& w) {
             // A copy, since the resize drops the later entries from the registry itself.
             auto keep = w.lists->resourceOperators;
             // Half the size from which a grid is kept, so the query has to answer without one.
             w.lists->resourceOperators.resize(ProximityGrid::kGridFrom / 2);
             w.expectSameAsWalk("cut short");
             // Moved while the registry is short. Once it has grown back, the query must list this
             // piece at its new place, not at the one it had when the grid was last in use.
             w.lists->resourceOperators[0]->transform().setPosition(w.spot());
             w.lists->resourceOperators = keep;
         }},
    };
    for (const auto& s : steps) {
        s.change(w);
        w.expectSameAsWalk(s.name);
        // The first pass may bring the index up to date; the second must give the same answers
        // from what that left behind.
        w.expectSameAsWalk(s.name);  // asked again with nothing changed
    }
}

// Two query components over the same registries (a scene loaded while the last one lives on)
// cannot both follow an object; the second lists it on every query and still answers the same.
TEST(ProximityIndex, TwoQueryComponentsOverOneRegistryAnswerAlike) {
    Field w;
    // Added after the field's own query component, over the same lists.
    auto* second = w.scene.createObject("Proximity2")->addComponent<ObjectsDynamicListProximityCheck>();
    second->objectsDynamicList = w.lists;
    for (int round = 0; round < 3; ++round) {
        for (glm::vec3 p : {glm::vec3{0, 0, 0}, glm::vec3{-6, 0, 3}}) {
            // Deposits are compared between the two components; the other kinds are checked
            // against the walk, which also catches both being wrong alike.
            EXPECT_EQ(w.query->DepositProximityCheck(p, 4), second->DepositProximityCheck(p, 4));
            EXPECT_EQ(second->ResourceProximityCheck(p, 3), w.piecesNear(p, 3));
            EXPECT_EQ(second->AnyCharacterHeldResourcesProximityCheck(p, 5), w.charactersNear(p, 5));
        }
        // Everything drawn here moves between rounds, so both components must notice changes that
        // either of them might have taken note of first.
        w.forSome(30, [&](DepositOperator* d, ResourceOperator* piece, HeldResources* h) {
            d->transform().setPosition(w.spot());
            piece->transform().setPosition(w.spot());
            h->transform().setPosition(w.spot());
        });
    }
}

// A grid over objects that all move between queries walks instead, and goes back to its cells once
// they keep still; either way a query visits every slot in range, in ascending order.
TEST(ProximityIndex, AGridOverObjectsThatAllMoveWalksUntilTheyKeepStill) {
    Scene scene;
    Random random{5};
    auto spot = [&] { return glm::vec3(float(random.range(-40, 40)) * 0.5f, 0, float(random.range(-40, 40)) * 0.5f); };
    std::vector<GameObject*> objects;
    ProximityGrid grid;
    // Twice the size from which cells are kept, so the grid starts out gridded.
    grid.resize(ProximityGrid::kGridFrom * 2);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        objects.push_back(scene.createObject("Thing" + std::to_string(i)));
        objects.back()->transform().setPosition(spot());
        grid.assign(i, objects.back());
    }
    std::vector<std::uint32_t> scratch, visited;
    auto visitsEverySlotInRange = [&](const char* phase) {
        const glm::vec3 p = spot();
        const float r = 3;
        visited.clear();
        grid.forCandidates(p, r, scratch, [&](std::uint32_t i) { visited.push_back(i); });
        // ASSERT returns from this lambda only, so the test goes on with its next query after a
        // failure.
        ASSERT_TRUE(std::is_sorted(visited.begin(), visited.end())) << phase;
        for (std::uint32_t i = 0; i < objects.size(); ++i) {
            // The grid hands out candidates, so visiting a slot out of range is allowed. Leaving
            // out one in range is not.
            if (!within(objects[i]->transform().position(), p, r)) continue;
            ASSERT_TRUE(std::binary_search(visited.begin(), visited.end(), i)) << phase << ", slot " << i;
        }
    };
    auto moveAll = [&] {
        for (GameObject* o : objects) o->transform().setPosition(spot());
    };

    EXPECT_TRUE(grid.gridded());
    // Two judging spans of queries with every object moved before each, after which the grid must
    // have given up its cells.
    for (std::uint32_t q = 0; q < ProximityGrid::kJudgeEvery * 2; ++q) {
        moveAll();
        visitsEverySlotInRange("all moving");
    }
    EXPECT_FALSE(grid.gridded());
    // One query more than the walking spell, so the last one falls after it. The moves now and
    // then show that walking reads current positions.
    for (std::uint32_t q = 0; q <= ProximityGrid::kWalkSpell; ++q) {
        if (q % 100 == 0) moveAll();
        visitsEverySlotInRange("walking");
    }
    EXPECT_TRUE(grid.gridded());
    for (std::uint32_t q = 0; q < ProximityGrid::kJudgeEvery * 4; ++q) {
        // One object moved in every eighth query is too little to make the grid walk again, yet
        // its new place must be found.
        if (q % 8 == 0) objects[q % objects.size()]->transform().setPosition(spot());
        visitsEverySlotInRange("keeping still");
    }
    EXPECT_TRUE(grid.gridded());
}
