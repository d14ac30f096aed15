#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "PlayerWorld.h"
#include "platform/log/Log.h"
#include "platform/log/NumberText.h"
#include "player/InvisibleWall.h"
#include "player/MoveBlocker.h"

using namespace isles;
using namespace isles::test;

namespace {

struct WorldBoundsTest : ::testing::Test, PlayerWorld {
    MoveBlocker* blocker = nullptr;
    std::vector<GameObject*> pieces;

    void SetUp() override {
        begin();
        GameObject* o = scene.createObject("MoveBlocker");
        blocker = o->addComponent<MoveBlocker>();
        blocker->playerTransform = player.object;
        const struct {
            const char* name;
            GameObject* MoveBlocker::*field;
            float x, z;
        } layout[] = {
            {"Central", &MoveBlocker::MoveBlocker_Central, 0, 0}, {"N", &MoveBlocker::MoveBlocker_N, 0, 10},
            {"S", &MoveBlocker::MoveBlocker_S, 0, -10},           {"W", &MoveBlocker::MoveBlocker_W, -10, 0},
            {"E", &MoveBlocker::MoveBlocker_E, 10, 0},            {"NW", &MoveBlocker::MoveBlocker_NW, -10, 10},
            {"NE", &MoveBlocker::MoveBlocker_NE, 10, 10},         {"SW", &MoveBlocker::MoveBlocker_SW, -10, -10},
            {"SE", &MoveBlocker::MoveBlocker_SE, 10, -10},
        };
        for (const auto& l : layout) {
            GameObject* piece = scene.createObject(l.name, o);
            piece->transform().setLocalPosition({l.x, 2, l.z});
            piece->addComponent<BoxCollider>()->size = {10, 4, 10};
            blocker->*l.field = piece;
            pieces.push_back(piece);
        }
    }

    GameObject* ground(glm::vec3 at, GameObject* parent = nullptr) {
        GameObject* g = scene.createObject("Ground", parent);
        g->setTag("GroundChunk");
        g->transform().setPosition(at);
        return g;
    }
    void island3x3(GameObject* parent = nullptr) {
        for (int x = 0; x <= 20; x += 10)
            for (int z = 0; z <= 20; z += 10) ground({float(x), 0, float(z)}, parent);
    }
    void putPlayer(glm::vec3 at) {
        player.object->transform().setPosition(at);
        frames(1);
    }
    std::set<std::string> shown() const {
        std::set<std::string> s;
        for (GameObject* p : pieces)
            if (p->activeSelf()) s.insert(p->name());
        return s;
    }
};

TEST_F(WorldBoundsTest, PiecesShowOnlyOverCellsWithoutGround) {
    island3x3();
    end();
    putPlayer({10, 0, 10});
    EXPECT_EQ(shown().size(), 9u);  // the ground is gathered only after a second
    frames(60);
    EXPECT_EQ(shown(), std::set<std::string>{});  // the middle of the island

    putPlayer({1, 0, -2});  // the corner cell at (0, 0)
    EXPECT_EQ(blocker->transform().position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(shown(), (std::set<std::string>{"S", "W", "SW", "NW", "SE"}));
}

TEST_F(WorldBoundsTest, ThePlayersCellRoundsHalvesToEven) {
    player.object->getComponent<CapsuleCollider>()->setEnabled(false);  // placed by hand, not pushed
    end();
    const struct {
        float x;
        int cell;
    } cases[] = {{5.0f, 0}, {5.1f, 10}, {15.0f, 20}, {25.0f, 20}, {-5.0f, 0}, {-15.0f, -20}, {-5.1f, -10}};
    for (const auto& c : cases) {
        putPlayer({c.x, 0, c.x});
        EXPECT_EQ(blocker->moveBlockerPosX, c.cell) << c.x;
        EXPECT_EQ(blocker->moveBlockerPosZ, c.cell) << c.x;
        EXPECT_EQ(blocker->transform().position(), glm::vec3(float(c.cell), 0, float(c.cell))) << c.x;
    }
}

TEST_F(WorldBoundsTest, GroundCountsOnlyWithinHalfAUnitOfACellCentre) {
    ground({10.4f, 0, 0});   // counts for (10, 0): hides E
    ground({-10.6f, 0, 0});  // rounds to -11: no cell
    ground({0, 0, 10});      // two pieces on N's cell hide it once
    ground({0.2f, 0, 9.8f});
    end();
    frames(61);
    EXPECT_EQ(shown(), (std::set<std::string>{"Central", "S", "W", "NW", "NE", "SW", "SE"}));
}

TEST_F(WorldBoundsTest, LockedGroundCountsOnlyAfterTheRefreshOnReveal) {
    ground({0, 0, 0});
    GameObject* lockedIsland = scene.createObject("IslandSet");
    ground({10, 0, 0}, lockedIsland);
    lockedIsland->setActive(false);
    end();
    frames(61);
    EXPECT_EQ(shown().count("E"), 1u);

    lockedIsland->setActive(true);
    frames(5);
    EXPECT_EQ(shown().count("E"), 1u);  // not noticed until asked
    blocker->UpdateMoveBlocker(true);
    EXPECT_EQ(shown().count("E"), 0u);
    EXPECT_EQ(shown().count("Central"), 0u);
}

TEST_F(WorldBoundsTest, TheShownPiecesKeepTheWalkingPlayerOnItsGround) {
    GameObject* floor = scene.createObject("Floor");
    floor->setTag("Ground");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->size = {10, 1, 10};
    ground({0, 0, 0});
    // In the first second all nine pieces show, the central one around the player: the body joins
    // the world once the ground has been gathered.
    auto* capsule = player.object->getComponent<CapsuleCollider>();
    capsule->setEnabled(false);
    end();
    frames(61);
    capsule->setEnabled(true);
    player.rb->setUseGravity(true);

    // Drag to the right: the player turns east and walks at 4 units per second for 3 s.
    down({512, 300});
    frames(1);
    move({640, 300});
    frames(180);
    const glm::vec3 p = player.object->transform().position();
    EXPECT_NEAR(p.x, 4.5f, 0.02f);  // stopped by the east piece, whose face is at x = 5
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
    EXPECT_LT(std::abs(p.z), 4.5f);  // it curved while turning, but stayed on its cell
}

struct InvisibleWallTest : ::testing::Test, PlayerWorld {
    GameObject* wall(const char* name, glm::vec3 check1, glm::vec3 check2) {
        GameObject* w = scene.createObject(name);
        auto* iw = w->addComponent<InvisibleWall>();
        iw->groundCheck1 = scene.createObject("Check1", w);
        iw->groundCheck1->transform().setPosition(check1);
        iw->groundCheck2 = scene.createObject("Check2", w);
        iw->groundCheck2->transform().setPosition(check2);
        return w;
    }
    void box(const char* tag, glm::vec3 at) {
        GameObject* g = scene.createObject(tag);
        g->setTag(tag);
        g->transform().setPosition(at);
        g->addComponent<BoxCollider>()->size = {10, 1, 10};
    }
};

TEST_F(InvisibleWallTest, AWallGoesOneSecondInWhenGroundLiesUnderBothCheckPoints) {
    LogCapture log;
    begin();
    box("Ground", {0, -0.5f, 0});
    box("Ground", {10, -0.5f, 0});
    box("Untagged", {20, -0.5f, 0});
    GameObject* between = wall("Between", {4, 1, 0}, {6, 1, 0});
    GameObject* edge = wall("Edge", {9, 1, 0}, {30, 1, 0});     // nothing under the second point
    GameObject* other = wall("Other", {11, 1, 0}, {19, 1, 0});  // the second point is over other things
    GameObject* late = wall("Late", {1, 1, 0}, {2, 1, 0});
    late->setActive(false);
    end();

    float checkedAt = 0;
    while (between->alive()) {
        frames(1);
        checkedAt = scene.time().time;
        ASSERT_LT(checkedAt, 2.0f);
    }
    EXPECT_GE(checkedAt, 1.0f);
    EXPECT_TRUE(log.contains("InvisibleWallCheck()" + floatText(checkedAt)));
    EXPECT_EQ(log.count(LogLevel::Info), 3);  // one line per shown wall

    late->setActive(true);  // checks one second after it is first shown
    frames(59);
    EXPECT_TRUE(late->alive());
    frames(3);
    EXPECT_FALSE(late->alive());

    frames(300);  // the others stay for good
    EXPECT_TRUE(edge->alive());
    EXPECT_TRUE(other->alive());
}

} // namespace
