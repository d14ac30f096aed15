/*
 * Checks how the scene-wide registries become reachable through static pointers, and how the level
 * setup fills the character list. The statics are set when a component is created and cleared when
 * the scene holding the current instance goes. The setup works later, in the first frame: it
 * collects the inventories into the list once, and a step whose reference is unset logs an error
 * without stopping the steps after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/IsPlayerCheck.h"
#include "core/LevelSceneSetup.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsManager.h"
#include "economy/HeldResources.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

// Reads the statics from its before-first-frame step, as the game's components do.
struct StaticsReader : Component {
    ISLES_COMPONENT(StaticsReader)
public:
    // Both start null, so a test can tell a value that was read from a step that did not run.
    ObjectsManager* seenManager = nullptr;
    ObjectsDynamicList* seenList = nullptr;
    void onStart() override {
        seenManager = ObjectsManager::instance;
        seenList = ObjectsDynamicList::instance;
    }
};

struct World {
    // Declared before the scene, which keeps a pointer to it; members are destroyed in reverse
    // order, so the store outlives the scene.
    MemoryPrefsStore prefs;
    Scene scene{"test", Services{.prefs = &prefs}};

    // Creates a character without adding it to any list, since finding it is the setup's job.
    HeldResources* character(const char* name, bool player, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        auto* mark = o->addComponent<IsPlayerCheck>();
        mark->isPlayer = player;
        auto* held = o->addComponent<HeldResources>();
        held->isPlayerCheck = mark;
        return held;
    }
};

} // namespace

TEST(Registry, StaticsAreSetAtCreationAndTheLastCreatedWins) {
    World w;
    w.scene.beginCreation();
    // The reader is created ahead of the registries, so it can see them only if they publish
    // themselves at creation and not in a start step that follows creation order.
    auto* reader = w.scene.createObject("Reader")->addComponent<StaticsReader>();
    w.scene.createObject("Registry1")->addComponent<ObjectsManager>();
    auto* second = w.scene.createObject("Registry2")->addComponent<ObjectsManager>();
    auto* list = w.scene.createObject("Lists")->addComponent<ObjectsDynamicList>();
    w.scene.endCreation();
    runFrame(w.scene, kFrame);

    EXPECT_EQ(reader->seenManager, second);  // already set before the reader's first frame
    EXPECT_EQ(reader->seenList, list);
}

TEST(Registry, StaticsFollowTheCurrentSceneAndAreClearedWithIt) {
    auto first = std::make_unique<World>();
    first->scene.createObject("Registry")->addComponent<ObjectsManager>();
    auto reloaded = std::make_unique<World>();
    auto* current = reloaded->scene.createObject("Registry")->addComponent<ObjectsManager>();
    auto* currentList = reloaded->scene.createObject("Lists")->addComponent<ObjectsDynamicList>();

    // Clearing must depend on whether the static still names the instance being destroyed. An
    // unconditional clear here would wipe the pointer to the new scene's registry.
    first.reset();  // the old scene unloads after the new one was built
    EXPECT_EQ(ObjectsManager::instance, current);
    EXPECT_EQ(ObjectsDynamicList::instance, currentList);

    reloaded.reset();
    EXPECT_EQ(ObjectsManager::instance, nullptr);
    EXPECT_EQ(ObjectsDynamicList::instance, nullptr);
}

TEST(Registry, SetupGathersEveryInventoryIncludingSwitchedOffOnesInLoadOrder) {
    World w;
    w.scene.beginCreation();
    auto* list = w.scene.createObject("Lists")->addComponent<ObjectsDynamicList>();
    HeldResources* player = w.character("Player", false);  // its store side is not under test here
    GameObject* group = w.scene.createObject("WorkerGroup1");
    group->setActive(false);  // a worker group the upgrade pass keeps off
    HeldResources* sleeping = w.character("Worker1", false, group);
    HeldResources* awake = w.character("Worker2", false);
    auto* setup = w.scene.createObject("Setup")->addComponent<LevelSceneSetup>();
    // The setup's other references stay unset; the gathering step must still run without them.
    setup->objectsDynamicList = list;
    w.scene.endCreation();

    EXPECT_TRUE(list->allCharactersHeldResources.empty());  // unset until the setup runs
    runFrame(w.scene, kFrame);
    // Worker1 is inactive through its group but is still listed, in its place between the two
    // others, so workers switched on later are already registered.
    EXPECT_EQ(list->allCharactersHeldResources, (std::vector<HeldResources*>{player, sleeping, awake}));

    // Fixed for the life of the scene: later characters and removals do not change it.
    w.character("LateWorker", false);
    w.scene.destroy(&awake->gameObject());
    runFrame(w.scene, kFrame);
    // The vectors are compared by pointer value, without reading the objects. The destroyed
    // worker's entry remains, so the list's length and order do not shift.
    EXPECT_EQ(list->allCharactersHeldResources, (std::vector<HeldResources*>{player, sleeping, awake}));
}

TEST(Registry, SetupWithoutItsListSkipsTheStepWithAnError) {
    // The capture is created before the world so that it covers the whole life of the scene.
    LogCapture log;
    World w;
    w.scene.createObject("Setup")->addComponent<LevelSceneSetup>();
    runFrame(w.scene, kFrame);
    EXPECT_EQ(log.count(LogLevel::Error), 4);  // one per step without its reference
    EXPECT_TRUE(log.contains("resourcesPoolManager"));
    EXPECT_TRUE(log.contains("hideObjectsFarFromPlayer"));
    EXPECT_TRUE(log.contains("upgradesManager"));
    EXPECT_TRUE(log.contains("objectsDynamicList"));
}
