// A wood worker placed by scene data, built from the same parts as the player, in the smallest
// scene where it can work: the registry and its services, the piece pool, an open island with ground,
// four trees close together and a storage. It is also the example of how scene data puts a worker
// together. The trees stand close enough that a worker passes live and felled ones within its
// action range on its way, which once held it between a stump and a live tree for good.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "gathering/DepositOperator.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "workers/WorkerOperator.h"

using namespace isles;

namespace {

// The step is fixed at a sixtieth of a game second, so 60 calls of runFrame make one game second
// however fast the test itself runs.
constexpr float kFrame = 1.0f / 60;

// The worker's object; `operatorFields` are the WorkerOperator's references to its storage.
std::string worker(const std::string& operatorFields) {
    // Ten slots climb at z -0.42 in steps of 0.16, from y 0.75 for Wood0 to 0.75 + 0.16 * 9 = 2.19
    // for Wood9. The comma goes in front of each entry except the first, which keeps the JSON
    // array valid.
    std::string slots;
    for (int i = 0; i < 10; ++i)
        slots += std::string(i ? ", " : "") + R"({ "name": "Wood)" + std::to_string(i) + R"(", "position": [0, )" +
                 std::to_string(0.75 + 0.16 * i) + R"(, -0.42] })";
    // CollectedResourceFeedback refers to the slots by path, so these names and their count have
    // to follow the slots built above.
    std::string places;
    for (int i = 0; i < 10; ++i) places += std::string(i ? ", " : "") + "\"Stack/Wood" + std::to_string(i) + "\"";
    // In the reference fields "." means the object itself, ".." its parent, a plain path starts at
    // the object and a leading slash at the scene root. Both animation events, at 0.3 and 0.55,
    // lie inside the 0.6 long DepositReducing state. `operatorFields` is pasted between two
    // commas, so it needs at least one field and no comma at its end.
    return R"({ "name": "WoodWorker", "tag": "Character", "position": [0, 0, 0], "components": [
        { "type": "IsPlayerCheck", "isPlayer": false },
        { "type": "HeldResources", "backpackOperator": ".", "isPlayerCheck": ".", "resources": [
            { "Type": "Wood", "amount": 0, "weighs": true }, { "Type": "Currency", "amount": 0, "weighs": false } ] },
        { "type": "BackpackOperator", "backpackData": "data/Backpack.json", "heldResources": "." },
        { "type": "Rigidbody", "mass": 1, "linearDamping": 6, "freezeRotationX": true, "freezeRotationY": true,
          "freezeRotationZ": true },
        { "type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0] },
        { "type": "MovePlayer", "lookDirection": "/Workers/Wood0/LookDirection", "rotationSpeed": 8, "rigidbody": ".",
          "moveAcceleration": 30, "maxMoveSpeed": 4, "playerAnimations": ".", "runAnimationVelocityTreshold": 0.5,
          "isPlayerCheck": "." },
        { "type": "Animator", "defaultState": "Idle", "states": [
            { "name": "Idle", "length": 1.6, "loop": true, "motion": "breathe" },
            { "name": "Walking", "length": 0.7, "loop": true, "motion": "walk" },
            { "name": "DepositReducing", "length": 0.6, "loop": false, "motion": "swing", "events": [
                { "time": 0.3, "functionName": "ReduceNearDeposites" }, { "time": 0.55, "functionName": "EndReducing" } ] } ] },
        { "type": "PlayerAnimations", "_animator": ".", "_animationsCrossFadeTime": 0.1 },
        { "type": "CurrentTools", "tools": ["data/Axe.json"] },
        { "type": "ShowTool", "ToolModels": ["Hand/Axe"], "hidingTime": 0.6 },
        { "type": "ObjectsToInteractDetector", "depositReducing": ".", "movePlayer": ".", "showTool": ".",
          "currentTools": ".", "isPlayerCheck": "." },
        { "type": "DepositReducing", "cutTime": 0.3, "animationAfterCutTime": 0.25, "playerAnimations": ".",
          "currentTools": ".", "isPlayerCheck": "." },
        { "type": "CollectedResourceFeedback", "resourceType": "Wood", "prefabScale": 0.8, "fillFactor": 0.5,
          "ResourcePrefabPlaces": [)" + places + R"(], "heldResources": ".", "resourcesPoolManager": "/ResourcesPool",
          "Resource_Blank": "prefabs/ResourceBlank.json" },
        { "type": "MoveWorker", "movePlayer": ".", "playerLookDirection": "/Workers/Wood0/LookDirection" },
        { "type": "WorkerOperator", "workerMode": "Gather", "Type": "Wood", )" + operatorFields + R"(,
          "moveWorker": ".", "backpackOperator": ".", "waitBetweenActionsTime": 0.5, "storageIsFullFeedback": "StorageIsFull" } ],
      "children": [
        { "name": "Body", "components": [ { "type": "MeshRenderer", "model": "character" } ] },
        { "name": "Hand", "position": [0.3, 0.9, 0.25], "children": [
            { "name": "Axe", "active": false, "components": [ { "type": "MeshRenderer", "model": "axe" } ] } ] },
        { "name": "Stack", "children": [ )" + slots + R"( ] },
        { "name": "Collector", "position": [0, 1, 0], "components": [ { "type": "ResourcesCollector",
            "heldResources": "..", "backpackOperator": "..", "player": "..", "isPlayerCheck": ".." } ] },
        { "name": "StorageIsFull", "active": false, "position": [0, 2.6, 0] } ] })";
}

// A test passes its own string to leave out one of the two default references. The storage stands
// at z -4 and the trees at z 6 to 9, on opposite sides of the worker's start at the origin, so a
// delivery needs a real walk.
std::string yard(const std::string& operatorFields = R"("resourceExchangerDetector": "/Island/Storage",
          "requiredResources": "/Island/Storage")") {
    // Each tree is appended after the Storage entry in the island's children, so even the first
    // one starts with a comma.
    std::string trees;
    const char* at[] = {"[0, 0, 6]", "[3, 0, 7]", "[-3, 0, 7]", "[0, 0, 9]"};
    for (int i = 0; i < 4; ++i)
        trees += R"(, { "prefab": "prefabs/Tree.json", "name": "Tree)" + std::to_string(i) + R"(", "position": )" +
                 at[i] + " }";
    // Systems names /HUD/Regeneration and /ResourcesPool before those objects appear in the text,
    // so paths may point forward. The storage's capacity of 30 takes a whole backpack of 20 with
    // room to spare. LookDirection is the worker's sibling rather than its child, so the walking
    // body does not carry it along.
    return R"({ "objects": [
      { "name": "Systems", "components": [
          { "type": "ObjectsManager", "DepositsRegenerationProgress": "/HUD/Regeneration", "resourcesHolder": ".",
            "objectBump": ".", "resourcesTransferFeedback": "." },
          { "type": "ObjectsDynamicList" },
          { "type": "ObjectsDynamicListProximityCheck", "objectsDynamicList": "." },
          { "type": "DataHolder", "playerSettingsData": "data/PlayerSettings.json" },
          { "type": "ResourcesHolder", "resourcesData": "data/Resources.json" },
          { "type": "ResourcesMultipliers", "multipliers": [ { "Type": "Wood", "multiplier": 1 } ] },
          { "type": "ObjectBump", "bumpScale": 1.25, "bumpTime": 0.25 },
          { "type": "ResourcesTransferFeedback", "transferTime": 0.4, "slopeHeight": 1.5,
            "resourcesPoolManager": "/ResourcesPool" },
          { "type": "LevelSceneSetup", "objectsDynamicList": ".", "resourcesPoolManager": "/ResourcesPool" } ] },
      { "name": "HUD", "children": [ { "name": "Regeneration" } ] },
      { "name": "ResourcesPool", "components": [ { "type": "ResourcesPoolManager",
          "BlankResourcePrefab": "prefabs/ResourceBlank.json", "resourcesPoolSize": 30,
          "resourcesMultipliers": "/Systems", "tempResourcesParent": "/ResourcesInUse" } ] },
      { "name": "ResourcesInUse" },
      { "name": "Island", "components": [ { "type": "BumpUnlockedObject" } ], "children": [
          { "name": "Ground", "tag": "Ground", "position": [0, -0.5, 0], "components": [
              { "type": "BoxCollider", "size": [40, 1, 40] } ] },
          { "name": "Storage", "position": [0, 0, -4], "components": [
              { "type": "RequiredResources", "capacity": 30, "resources": [
                  { "Type": "Wood", "amount": 0, "receiverAmountFeedback": "Label", "weighs": true } ] },
              { "type": "ResourceExchanger", "isExchanger": true, "requiredResources": ".",
                "resourcesReceiverPivot": "." },
              { "type": "ResourceExchangerDetector", "resourcesDetectionRadius": 1.5, "heldResourcesDetectorPivot": ".",
                "detectionDelay": 0.2, "detectionDelayIncrease": 0.01, "detectionDelayDecrease": 0.05,
                "resourceReceiver": "." } ],
            "children": [ { "name": "Label", "position": [0, 2, 0], "components": [
                { "type": "RichTextLabel", "worldSpace": true }, { "type": "SpriteRenderer" },
                { "type": "ExchangerAmountFeedback", "amount": ".", "icon": "." } ] } ] } )" + trees + R"( ] },
      { "name": "Workers", "children": [ { "name": "Wood0", "children": [ { "name": "LookDirection" }, )" +
           worker(operatorFields) + R"( ] } ] }
    ] })";
}

// Member order matters: the asset library takes the registry, and the scene takes pointers to the
// prefs, the random source and the assets, so each is built before its user and destroyed after
// it.
struct SceneRun {
    LogCapture log;
    ComponentRegistry registry;
    AssetLibrary assets{ISLES_ASSETS_DIR, registry};
    MemoryPrefsStore prefs;
    Random random{3};
    Scene scene{"test", Services{.prefs = &prefs, .random = &random, .assets = &assets}};

    // The body runs after all members exist, so the library was handed a registry without the
    // game's components. They have to be registered before the first load, because the scene text
    // names them by type.
    SceneRun() { registerGameComponents(registry); }
    // The scene comes from `text`; the file name turns up at the start of load errors, as the last
    // test expects.
    LoadResult load(const std::string& text) { return loadSceneText(scene, assets, text, "scenes/Workers.json"); }
};

} // namespace

TEST(WorkerScene, AWorkerBuiltFromThePlayersPartsChopsCollectsCarriesAndDelivers) {
    SceneRun run;
    const LoadResult r = run.load(yard());
    ASSERT_TRUE(r.ok()) << r.message();
    auto* mind = run.scene.findFirst<WorkerOperator>();
    auto* held = mind->gameObject().getComponent<HeldResources>();
    auto* storage = run.scene.findObject("/Island/Storage")->getComponent<RequiredResources>();
    // The first Wood0 in this path is the worker's group, the last one is the lowest slot of its
    // stack.
    GameObject* firstSlot = run.scene.findObject("/Workers/Wood0/WoodWorker/Stack/Wood0");
    ASSERT_TRUE(mind && held && storage && firstSlot);

    // These remember what was true in some frame, because the load has left the worker once it is
    // delivered.
    bool carriedVisibly = false, wentFull = false;
    int mostCarried = 0;
    // At most 5400 frames, or 90 game seconds, are run, and the loop stops early once 20 units are
    // stored. A worker that gets stuck therefore fails the checks below instead of hanging the
    // test.
    for (int frame = 0; frame < 90 * 60 && storage->resources[0].amount < 20; ++frame) {
        runFrame(run.scene, kFrame);
        const int carried = held->GetResourceAmount("Wood");
        mostCarried = std::max(mostCarried, carried);
        // The slot's child is looked at only after the empty check, and it has to be active: a
        // hidden piece would not show the load.
        if (carried > 0 && !firstSlot->children().empty() && firstSlot->children()[0]->activeSelf())
            carriedVisibly = true;
        wentFull |= mind->workerMode == "Full";
    }
    // The 20 in this test means one full backpack, so it has to change together with the capacity
    // set through data/Backpack.json.
    EXPECT_GE(mostCarried, 20) << "the backpack filled up";
    EXPECT_TRUE(carriedVisibly) << "the load shows stacked on the worker";
    EXPECT_TRUE(wentFull);
    EXPECT_EQ(storage->resources[0].amount, 20) << "one backpack delivered within 90 game seconds";
    // The switch back need not fall in the same frame as the last delivery, so the worker gets up
    // to 60 more frames, one game second.
    for (int frame = 0; frame < 60 && mind->workerMode == "Full"; ++frame) runFrame(run.scene, kFrame);
    EXPECT_EQ(mind->workerMode, "Gather") << "back to the trees once empty";
    EXPECT_NE(mind->selectedDepositOperator, nullptr);
}

// Passing only requiredResources replaces both default references, which leaves
// resourceExchangerDetector unset.
TEST(WorkerScene, AWorkerWithoutAStorageIsAnErrorAtLoad) {
    SceneRun run;
    const LoadResult r = run.load(yard(R"("requiredResources": "/Island/Storage")"));
    // Exactly one error shows that the missing storage is the only complaint; the assert also
    // guards the index below.
    ASSERT_EQ(r.errors.size(), 1u) << r.message();
    EXPECT_NE(r.errors[0].find("scenes/Workers.json: object /Workers/Wood0/WoodWorker, component WorkerOperator, "
                               "field resourceExchangerDetector: is not set: the worker has no storage"),
              std::string::npos)
        << r.errors[0];
}
