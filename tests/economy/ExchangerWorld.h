#pragma once
// A small world for exchange points: the registry with the catalog and the bump effect, the
// proximity queries over hand-built characters, the "click" sound and counting haptics, and
// exchange points with their list, labels, icons, detector, saved keys and completion test.
// Build everything between begin() and end(); the first frame() then runs every start step.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "../support/Characters.h"
#include "../support/TestWorld.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/ObjectsManager.h"
#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "economy/BackpackData.h"
#include "economy/ExchangerAmountFeedback.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceExchangerDetector.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "hud/ObjectBump.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichTextLabel.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

namespace isles::test {

struct Entry {
    std::string Type;
    int amount = 0;
    bool weighs = true;
};

struct Point {
    GameObject* object = nullptr;
    RequiredResources* required = nullptr;
    ResourceExchanger* exchanger = nullptr;
    ResourceExchangerDetector* detector = nullptr;
    std::vector<RichTextLabel*> labels;  // one per entry
    std::vector<SpriteRenderer*> icons;

    int amount(std::size_t entry) const { return required->resources[entry].amount; }
    std::string text(std::size_t entry) const { return labels[entry]->text; }
};

struct ExchangerWorld : TestWorld {
    BackpackData backpackData;
    ResourcesData catalog;
    Sprite woodIcon, stoneIcon, coinIcon;
    ObjectsManager* registry = nullptr;
    ObjectBump* bump = nullptr;
    ObjectsDynamicList* lists = nullptr;
    ObjectsDynamicListProximityCheck* proximity = nullptr;
    AudioSource* click = nullptr;

    ExchangerWorld() {
        backpackData.capacity = 20;
        woodIcon.name = "Wood";
        stoneIcon.name = "Stone";
        coinIcon.name = "Currency";
        catalog.resources = {{"Wood", &woodIcon}, {"Stone", &stoneIcon}, {"Currency", &coinIcon}};
    }

    // Opens the creation batch with the shared services in place.
    void begin() {
        TestWorld::begin();
        GameObject* services = scene.createObject("Services");
        registry = services->addComponent<ObjectsManager>();
        auto* holder = services->addComponent<ResourcesHolder>();
        holder->resourcesData = &catalog;
        registry->resourcesHolder = holder;
        bump = services->addComponent<ObjectBump>();
        bump->bumpScale = 1.3f;
        bump->bumpTime = 0.2f;
        registry->objectBump = bump;
        lists = services->addComponent<ObjectsDynamicList>();
        proximity = services->addComponent<ObjectsDynamicListProximityCheck>();
        proximity->objectsDynamicList = lists;
        services->addComponent<VibrationsOperator>();

        GameObject* sounds = scene.createObject("Sounds");
        auto* audioSettings = sounds->addComponent<AudioSettings>();
        sounds->addComponent<SoundManager>()->audioSettings = audioSettings;
        click = sound("click", sounds);
    }

    // Closes the batch and gathers the inventories, as the setup sequence does.
    void end() {
        TestWorld::end();
        lists->allCharactersHeldResources = scene.findAll<HeldResources>(true);
    }

    Character character(const char* name, bool isPlayer, std::vector<Entry> entries, glm::vec3 at = {0, 0, 0}) {
        GameObject* o = scene.createObject(name);
        o->transform().setLocalPosition(at);
        std::vector<HeldResources::Resources> held;
        for (const Entry& e : entries) held.push_back({e.Type, e.amount, e.weighs});
        if (isPlayer) lists->player = o;
        return makeCharacter(o, isPlayer, std::move(held), &backpackData);
    }

    // The player's amounts come from the store: give them before the first frame.
    Character player(std::vector<Entry> held, glm::vec3 at = {0, 0, 0}) {
        for (const Entry& e : held) prefs.setInt("Resource_" + e.Type, e.amount);
        return character("Player", true, held, at);
    }

    // An exchange point with a label and an icon per entry and a detector (radius 3, delays of a
    // tenth of a second) on the same object.
    Point point(const char* name, std::vector<Entry> entries, bool isExchanger, bool isGatherer,
                glm::vec3 at = {0, 0, 0}, GameObject* parent = nullptr) {
        Point p;
        p.object = scene.createObject(name, parent);
        p.object->transform().setLocalPosition(at);
        p.required = p.object->addComponent<RequiredResources>();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            GameObject* display = scene.createObject(entries[i].Type + "Label", p.object);
            auto* feedback = display->addComponent<ExchangerAmountFeedback>();
            feedback->amount = display->addComponent<RichTextLabel>();
            feedback->amount->worldSpace = true;
            feedback->amount->text = "authored";
            feedback->icon = display->addComponent<SpriteRenderer>();
            p.labels.push_back(feedback->amount);
            p.icons.push_back(feedback->icon);
            p.required->resources.push_back({entries[i].Type, entries[i].amount, feedback, entries[i].weighs});
        }
        p.exchanger = p.object->addComponent<ResourceExchanger>();
        p.exchanger->isExchanger = isExchanger;
        p.exchanger->isGatherer = isGatherer;
        p.exchanger->requiredResources = p.required;
        p.exchanger->resourcesReceiverPivot = p.object;
        p.detector = p.object->addComponent<ResourceExchangerDetector>();
        p.detector->resourcesDetectionRadius = 3;
        p.detector->heldResourcesDetectorPivot = p.object;
        p.detector->detectionDelay = 0.1f;
        p.detector->resourceReceiver = p.exchanger;
        return p;
    }

    // Adds the saved keys and, for a build site, the completion test unlocking `target`.
    ExchangerPlayerPrefs* savedKeys(Point& p, std::string uniqueIdentifier = "") {
        auto* keys = p.object->addComponent<ExchangerPlayerPrefs>();
        keys->requiredResources = p.required;
        keys->uniqueIdentifier = std::move(uniqueIdentifier);
        p.exchanger->receiverPlayerPrefs = keys;
        return keys;
    }
    GathererFinishCheck* completion(Point& p, GameObject* target) {
        auto* finish = p.object->addComponent<GathererFinishCheck>();
        finish->requiredResources = p.required;
        finish->GameObjectToActivate = target;
        p.exchanger->gathererFinishCheck = finish;
        return finish;
    }

    int stored(const std::string& key, int fallback = -999) const { return prefs.getInt(key, fallback); }
};

} // namespace isles::test
