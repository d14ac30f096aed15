/*
 * Builds deposits and gathering characters with their components already wired together, and hands
 * them back as small structs of pointers to the parts that tests drive or read. A scene is put
 * together in a fixed order: begin creation, base(), then deposits, indicators and characters,
 * then end creation. base() comes first because deposits attach to the island it makes. The
 * structs own nothing, and the components point to settings and tool data kept in the world object
 * itself, so a change there reaches them without rewiring.
 */
#pragma once
// Deposits on an island set and characters that gather them, on top of the pickups fixture: the
// action range is 2, an axe ("Wood", strength 2) and a pickaxe ("Stone", strength 1) exist, and the
// cutting animation strikes 0.2 s into its 0.45 s swing.
#include <string>
#include <vector>

#include "../pickups/PickupsWorld.h"
#include "core/DataHolder.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/PlayerSettingsData.h"
#include "gathering/CurrentTools.h"
#include "gathering/DepositFeedback.h"
#include "gathering/DepositOperator.h"
#include "gathering/DepositReducing.h"
#include "gathering/DepositRegenerationProgression.h"
#include "gathering/ObjectsToInteractDetector.h"
#include "gathering/ShowTool.h"
#include "gathering/ToolData.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "platform/animator/Animator.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/MovePlayer.h"
#include "player/PlayerAnimations.h"
#include "progression/BumpUnlockedObject.h"
#include "settings/VibrationsOperator.h"

namespace isles::test {

// Handles to one deposit and the parts its feedback acts on. Copying it copies only pointers, so
// copies refer to the same scene objects.
struct Deposit {
    DepositOperator* op = nullptr;
    GameObject* pivot = nullptr;
    std::vector<GameObject*> looks;  // look k: k hit points left
    ParticleEmitter* chips = nullptr;
    AudioSource* hit = nullptr;
    CapsuleCollider* collider = nullptr;

    // Lists the indices of the active looks in ascending order. {2} means only the look for 2
    // points is on, and two entries mean two models are showing at once.
    std::vector<int> shownLooks() const {
        std::vector<int> shown;
        for (std::size_t k = 0; k < looks.size(); ++k)
            if (looks[k]->activeSelf()) shown.push_back(int(k));
        return shown;
    }
};

struct Gatherer {
    GameObject* body = nullptr;
    HeldResources* held = nullptr;
    CurrentTools* tools = nullptr;
    DepositReducing* striker = nullptr;
    ObjectsToInteractDetector* detector = nullptr;
    ShowTool* showTool = nullptr;
    PlayerAnimations* animations = nullptr;
    MovePlayer* mover = nullptr;

    // The child is used without a check, so the name must be one of the models made in gatherer(),
    // "Axe" or "Pickaxe".
    bool toolShown(const char* name) const { return body->findChild(name)->activeSelf(); }
};

struct GatheringWorld : PickupsWorld {
    PlayerSettingsData settings;
    ToolData axe, pickaxe;
    GameObject* island = nullptr;
    // Must stay declared before uiAssets: members are initialised in declaration order, and the
    // library is given this registry in its initialiser.
    ComponentRegistry uiRegistry;
    AssetLibrary uiAssets{GATHERING_TEST_ASSETS, uiRegistry};

    GatheringWorld() {
        settings._ACTION_RANGE = 2;
        settings._COLLECT_RESOURCES_RANGE = 1;
        tool(axe, "Axe", "Wood", 2);
        tool(pickaxe, "Pickaxe", "Stone", 1);
        // The component types are registered before indicator() loads its prefab through the
        // library.
        uiRegistry.add<UIRect>();
        uiRegistry.add<UIImage>();
    }

    // Fills an existing object and needs no world, so tests can also prepare tools of their own or
    // overwrite the two standard ones.
    static void tool(ToolData& t, const char* name, const char* type, int strength) {
        t.toolName = name;
        t.Type = type;
        t.depositReducingStrength = strength;
    }

    // The pool, registries, sounds, captions, ranges, proximity queries, pulses and an island set.
    void base() {
        build(20);
        feedback();
        // Passes the address of the member, so ranges are set in one place for all who read them
        // through the holder.
        scene.createObject("Data")->addComponent<DataHolder>()->playerSettingsData = &settings;
        scene.createObject("Proximity")->addComponent<ObjectsDynamicListProximityCheck>()->objectsDynamicList = lists;
        scene.createObject("Vibrations")->addComponent<VibrationsOperator>();
        // Becomes the default parent in deposit() and is what a deposit on it reports as its
        // island set.
        island = scene.createObject("Island");
        island->addComponent<BumpUnlockedObject>();
    }

    // hp sets both the starting points and the number of looks. A null parent means the island
    // from base(), and a dormant deposit regrows after 10 s.
    Deposit deposit(const char* name, const char* type, int hp, glm::vec3 at, GameObject* parent = nullptr) {
        Deposit d;
        GameObject* o = scene.createObject(name, parent ? parent : island);
        o->setTag("Deposit");
        o->transform().setPosition(at);
        d.collider = o->addComponent<CapsuleCollider>();
        d.op = o->addComponent<DepositOperator>();
        d.op->Type = type;
        d.op->depositHP = hp;
        d.op->regenerationTime = 10;
        auto* feedback = o->addComponent<DepositFeedback>();
        d.pivot = scene.createObject("Model", o);
        // Makes hp + 1 looks, from 0 up to hp, and leaves only the last one on. With hp 5 there
        // are six, and look 5 is showing.
        for (int k = 0; k <= hp; ++k) {
            GameObject* look = scene.createObject("Look" + std::to_string(k), d.pivot);
            look->setActive(k == hp);
            d.looks.push_back(look);
        }
        // The loop makes nothing for a negative hp, so this keeps the list from being empty.
        if (d.looks.empty()) d.looks.push_back(scene.createObject("Look0", d.pivot));
        feedback->depositModelPivot = d.pivot;
        // The order matters, since a look's index is the number of points left.
        feedback->ProgressModels = d.looks;
        d.chips = scene.createObject("Chips", o)->addComponent<ParticleEmitter>();
        // Keeps the emitter still at the start, so a playing one in a test was started by a hit.
        d.chips->playOnAwake = false;
        feedback->depositPiecesParticle = d.chips;
        d.hit = scene.createObject("Hit", o)->addComponent<AudioSource>();
        // A tiny silent clip gives the source something to play. Tests read only how often it was
        // played.
        d.hit->setClip(std::make_shared<const AudioClip>("Hit", std::vector<float>(2, 0.0f)));
        d.op->soundClip = d.hit;
        d.op->depositFeedback = feedback;
        GameObject* spawnPoint = scene.createObject("SpawnPoint", o);
        // Pieces appear one unit above the deposit, so a tree at the origin sends them out at (0,
        // 1, 0).
        spawnPoint->transform().setPosition(at + glm::vec3(0, 1, 0));
        auto* getter = o->addComponent<ResourceFromPoolGetter>();
        getter->resourceSpawnPoint = spawnPoint;
        getter->moveResourceAfterSpawn = true;
        d.op->resourcesSpawner = getter;
        return d;
    }

    // The refill indicator on a deposit, placed in a HUD container.
    DepositRegenerationProgression* indicator(Deposit& d) {
        GameObject* hud = scene.createObject("DepositsRegenerationProgress");
        // Set while the scene is still being created, so it is in place when the refill component
        // puts its spawned indicator under it.
        objectsManager->DepositsRegenerationProgress = hud;
        auto* refill = d.op->gameObject().addComponent<DepositRegenerationProgression>();
        std::vector<std::string> errors;
        // The cast gives null if the loaded asset is not a prefab.
        refill->DepositRegenerationProgressionPrefab = dynamic_cast<Prefab*>(uiAssets.load("prefabs/Refill.json", errors));
        return refill;
    }

    Gatherer gatherer(const char* name, bool isPlayer, glm::vec3 at, std::vector<ToolData*> tools) {
        Gatherer g;
        g.held = character(name, isPlayer, at);
        g.body = &g.held->gameObject();
        g.tools = g.body->addComponent<CurrentTools>();
        g.tools->tools = std::move(tools);

        auto* animator = g.body->addComponent<Animator>();
        // The event names must match the striker's methods. The one at 0.2 s deals the hit, and
        // the one at 0.45 s ends the swing so that another can begin.
        animator->states = {{"Idle", 1, true, {}, "breathe"},
                            {"Walking", 1, true, {}, "walk"},
                            {"DepositReducing", 0.5f, false, {{0.2f, "ReduceNearDeposites"}, {0.45f, "EndReducing"}}, "swing"}};
        g.animations = g.body->addComponent<PlayerAnimations>();
        g.animations->_animator = animator;
        g.animations->_animationsCrossFadeTime = 0.05f;
        g.mover = g.body->addComponent<MovePlayer>();
        g.mover->setEnabled(false);  // its movement is not under test; the flag it reads is

        g.striker = g.body->addComponent<DepositReducing>();
        g.striker->playerAnimations = g.animations;
        g.striker->currentTools = g.tools;
        // Striker and detector both copy the flag from the held resources, so all parts agree on
        // whether this is the player or a worker.
        g.striker->isPlayerCheck = g.held->isPlayerCheck;

        g.showTool = g.body->addComponent<ShowTool>();
        g.showTool->hidingTime = 1;
        // The models carry the same names as the fixture's two tools. They start hidden, so a
        // visible one was switched on during the test.
        for (const char* model : {"Axe", "Pickaxe"}) {
            GameObject* m = scene.createObject(model, g.body);
            m->setActive(false);
            g.showTool->ToolModels.push_back(m);
        }

        // The detector ties the others together: it is given the striker to start, the mover whose
        // animation choice it holds back, and the tool display.
        g.detector = g.body->addComponent<ObjectsToInteractDetector>();
        g.detector->depositReducing = g.striker;
        g.detector->movePlayer = g.mover;
        g.detector->showTool = g.showTool;
        g.detector->currentTools = g.tools;
        g.detector->isPlayerCheck = g.held->isPlayerCheck;
        return g;
    }

    // Finds pieces by their parent, so those still hopping and those already landed are both
    // included.
    std::vector<GameObject*> piecesOut() const { return temp->children(); }
};

} // namespace isles::test
