#pragma once
// A scene with the piece pool filled by the setup sequence from a small blank template (models for
// "Wood" (two) and "Stone"), the registries, a seeded random source, scripted input, counted
// haptic pulses and an in-memory store.
#include <string>
#include <vector>

#include "../support/Characters.h"
#include "../support/TestWorld.h"
#include "core/LevelSceneSetup.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsManager.h"
#include "core/ResourcesMultipliers.h"
#include "economy/BackpackData.h"
#include "economy/PlayerLevel.h"
#include "hud/CaptionsOperator.h"
#include "hud/CaptionsSpawner.h"
#include "pickups/PickupsComponents.h"
#include "pickups/ResourceOperator.h"
#include "pickups/ResourcePooling.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Prefab.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichTextLabel.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "view/ObjectRotate.h"

namespace isles::test {

struct PickupsWorld : TestWorld {
    ComponentRegistry registry;
    AssetLibrary assets{PICKUPS_TEST_ASSETS, registry};

    ObjectsManager* objectsManager = nullptr;
    ObjectsDynamicList* lists = nullptr;
    ResourcesPoolManager* pool = nullptr;
    ResourcesMultipliers* multipliers = nullptr;
    GameObject* temp = nullptr;
    AudioSource* bump = nullptr;
    PlayerLevel* level = nullptr;
    std::vector<RichTextLabel*> captions;
    BackpackData backpackData;

    PickupsWorld() {
        registerPickupsComponents(registry);
        registry.add<ObjectRotate>();
        backpackData.capacity = 10;
    }

    Prefab* blankTemplate() {
        std::vector<std::string> errors;
        return dynamic_cast<Prefab*>(assets.load("prefabs/Blank.json", errors));
    }

    // The registry, the pool and the setup; call inside a creation batch of your own or alone.
    void build(int poolSize) {
        objectsManager = scene.createObject("Registry")->addComponent<ObjectsManager>();
        lists = scene.createObject("Lists")->addComponent<ObjectsDynamicList>();
        multipliers = scene.createObject("Multipliers")->addComponent<ResourcesMultipliers>();
        temp = scene.createObject("TempResources");
        GameObject* poolObject = scene.createObject("Pool");
        poolObject->transform().setPosition({0, -10, 0});
        pool = poolObject->addComponent<ResourcesPoolManager>();
        pool->BlankResourcePrefab = blankTemplate();
        pool->resourcesPoolSize = poolSize;
        pool->resourcesMultipliers = multipliers;
        pool->tempResourcesParent = temp;
        auto* setup = scene.createObject("Setup")->addComponent<LevelSceneSetup>();
        setup->objectsDynamicList = lists;
        setup->resourcesPoolManager = pool;
    }

    // The "bump" sound, two pooled captions and the player level (1 XP per step), reachable through
    // the registry.
    void feedback() {
        auto* settings = scene.createObject("AudioSettings")->addComponent<AudioSettings>();
        GameObject* sounds = scene.createObject("Sounds");
        auto* manager = sounds->addComponent<SoundManager>();
        manager->audioSettings = settings;
        bump = sound("bump", sounds);

        GameObject* spawnerObject = scene.createObject("Captions");
        auto* spawner = spawnerObject->addComponent<CaptionsSpawner>();
        spawner->captionsPool = scene.createObject("CaptionsPool", spawnerObject);
        spawner->canvas = scene.createObject("Canvas");
        for (int i = 0; i < 2; ++i) {
            GameObject* c = scene.createObject("Caption", spawner->captionsPool);
            c->addComponent<CaptionsOperator>();
            captions.push_back(c->addComponent<RichTextLabel>());
        }
        objectsManager->captionsSpawner = spawner;

        level = scene.createObject("PlayerLevel")->addComponent<PlayerLevel>();
        level->XPincreaseAmount = 1;
        level->levelXPrequirements = {0, 100};
        objectsManager->playerLevel = level;
    }

    std::vector<std::string> shownCaptions() const {
        std::vector<std::string> texts;
        for (RichTextLabel* l : captions)
            if (l->gameObject().getComponent<CaptionsOperator>()->IsActive) texts.push_back(l->text);
        return texts;
    }

    // A character body (marker, inventory holding Wood, backpack) under its own root object; the
    // player's inventory is kept in the store.
    HeldResources* character(const char* name, bool isPlayer, glm::vec3 at = glm::vec3(0)) {
        GameObject* root = scene.createObject(std::string(name) + "Root");
        GameObject* body = scene.createObject(name, root);
        body->transform().setPosition(at);
        return makeCharacter(body, isPlayer, {{"Wood", 0, true}, {"Currency", 0, false}}, &backpackData).held;
    }

    // Builds the world alone and runs the first frame, which fills the pool.
    void start(int poolSize) {
        begin();
        build(poolSize);
        end();
        frame();
    }

    static ResourceOperator* op(GameObject* piece) { return piece->getComponent<ResourceOperator>(); }
    static std::vector<std::string> shownModels(GameObject* piece) {
        std::vector<std::string> names;
        for (GameObject* c : piece->children())
            if (c->activeSelf()) names.push_back(c->name());
        return names;
    }
};

} // namespace isles::test
