#pragma once
// A small world for the guidance tests: a player at the origin with an in-memory inventory (Wood,
// Stone, coins), the pointer arrow, the deposit registry, island sets with deposits, build sites,
// the quest panel and the HUD parts it hides, over an in-memory store and scripted input on a
// 1000 x 1000 screen. Objects are made between the constructor and start().
#include <string>
#include <vector>

#include "../support/TestWorld.h"
#include "core/ObjectsDynamicList.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "gathering/DepositOperator.h"
#include "platform/runtime/Frame.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/TouchInput.h"
#include "progression/BumpUnlockedObject.h"
#include "progression/OnboardingQuests.h"
#include "progression/PlayerDestinationPointer.h"

namespace isles::test {

struct GuidanceWorld : TestWorld {
    GameObject* player = nullptr;
    HeldResources* held = nullptr;
    PlayerDestinationPointer* pointer = nullptr;
    GameObject* arrow = nullptr;
    ObjectsDynamicList* registry = nullptr;
    TouchInput* touch = nullptr;
    Sprite woodIcon, coinsIcon, newIsland, convertWood, checkMark;

    // `store` lets a second world play on after a restart with the first one's save.
    explicit GuidanceWorld(MemoryPrefsStore* store = nullptr)
        : TestWorld({.screen = {1000, 1000}, .store = store}) {
        begin();
        player = scene.createObject("Player");
        held = player->addComponent<HeldResources>();
        held->resources = {{"Wood", 0, true}, {"Stone", 0, true}, {"Currency", 0, false}};
        GameObject* p = scene.createObject("Pointer");
        pointer = p->addComponent<PlayerDestinationPointer>();
        pointer->Player = player;
        arrow = scene.createObject("Arrow", p);
        arrow->transform().setLocalPosition({0, 1, 2});
        pointer->ArrowModel = arrow;
        pointer->directPointingDistanceTreshold = 3;
        pointer->positionOffset = {0, 2, 0};
        pointer->ArrowModelMovingSpeed = 4;
        pointer->ArrowModelMovingAmplitude = 0.25f;
        registry = scene.createObject("Registry")->addComponent<ObjectsDynamicList>();
        registry->player = player;
        // A holder of the low-screen flag only: it never steers here.
        touch = scene.createObject("TouchInput")->addComponent<TouchInput>();
        touch->setEnabled(false);
        woodIcon.name = "Wood";
        coinsIcon.name = "Currency";
    }

    void carry(int wood, int stone, int coins) {
        held->resources[0].amount = wood;
        held->resources[1].amount = stone;
        held->resources[2].amount = coins;
    }

    GameObject* island(const std::string& name, bool on) {
        GameObject* o = scene.createObject(name);
        o->addComponent<BumpUnlockedObject>();
        o->setActive(on);
        return o;
    }

    DepositOperator* deposit(const std::string& type, glm::vec3 at, GameObject* island, int hp = 3) {
        GameObject* o = scene.createObject(type + "Deposit", island);
        o->transform().setPosition(at);
        auto* d = o->addComponent<DepositOperator>();
        d->Type = type;
        d->depositHP = hp;
        d->regenerationTime = 10;
        return d;
    }

    // A build site: its list with one entry, the gathering exchanger and its completion check.
    RequiredResources* site(const std::string& name, const std::string& type, int amount, glm::vec3 at = {10, 0, 0},
                            GameObject* parent = nullptr, GameObject* opens = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->transform().setPosition(at);
        auto* r = o->addComponent<RequiredResources>();
        r->resources = {{type, amount, nullptr, true}};
        auto* check = o->addComponent<GathererFinishCheck>();
        check->requiredResources = r;
        check->GameObjectToActivate = opens;
        auto* e = o->addComponent<ResourceExchanger>();
        e->isGatherer = true;
        e->requiredResources = r;
        e->gathererFinishCheck = check;
        e->setEnabled(false);  // only its description matters here
        return r;
    }

    struct Panel {
        OnboardingQuests* quests = nullptr;
        GameObject* panel = nullptr;
        RichTextLabel* text = nullptr;
        RichTextLabel* count = nullptr;
        UIImage* icon = nullptr;
        UIImage* bar = nullptr;
        GameObject* level = nullptr;
        GameObject* backpack = nullptr;
        GameObject* mapButton = nullptr;
        GameObject* converter = nullptr;
    };

    Panel questPanel(std::vector<OnboardingQuests::OnboardingQuest> chain) {
        Panel q;
        q.panel = scene.createObject("QuestPanel");
        q.panel->addComponent<UIRect>()->anchoredPosition = {0, -200};
        q.icon = scene.createObject("Icon", q.panel)->addComponent<UIImage>();
        q.bar = scene.createObject("Bar", q.panel)->addComponent<UIImage>();
        q.text = scene.createObject("Text", q.panel)->addComponent<RichTextLabel>();
        q.count = scene.createObject("Count", q.panel)->addComponent<RichTextLabel>();
        q.level = scene.createObject("Level");
        q.backpack = scene.createObject("Backpack");
        q.mapButton = scene.createObject("MapButton");
        q.converter = scene.createObject("Converter");
        q.converter->transform().setPosition({-20, 0, 0});
        q.quests = scene.createObject("Quests")->addComponent<OnboardingQuests>();
        OnboardingQuests& c = *q.quests;
        c.QuestInfoUI = q.panel;
        c.QuestIcon = q.icon;
        c.Progressbar = q.bar;
        c.QuestInfoText = q.text;
        c.ProgressbarAmount = q.count;
        c.playerHeldResources = held;
        c.playerDestinationPointer = pointer;
        c.newIsland = &newIsland;
        c.convertWoodToCoins = &convertWood;
        c.checkMark = &checkMark;
        c.Player = player;
        c.objectsDynamicList = registry;
        c.ConverterSet = q.converter;
        c.PlayerLevelUI = q.level;
        c.BackpackUI = q.backpack;
        c.Map_Button_UI = q.mapButton;
        c.touchInput = touch;
        c.quests = std::move(chain);
        return q;
    }

    // Brings the scene to life, gathers the registry, runs `setup` (the quest set-up of the scene
    // sequence, when there are quests) and the first frame.
    void start(OnboardingQuests* quests = nullptr) {
        end();
        registry->SetupObjectsDynamicLists();
        if (quests) quests->SetupOnboardingQuest();
        frame();
    }
    void runUntil(float t) {
        while (scene.time().time < t - 1e-4f) runFrame(scene, kFrame);
    }
    int storedQuest() const { return prefs.getInt("OnboardingQuest", 0); }
};

} // namespace isles::test
