// No reachable state of the island chain leaves a full backpack with nowhere to empty it. At every
// stage of the chain (the first k build sites finished, the level gate open once the chain runs
// behind it), the backpack is filled with each weighing type that can be gathered there, and the
// autopilot, playing on from that save, must get the load below the capacity within a game minute
// (once the chain is done and it rests, the open shop must be there to take it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Run.h"
#include "app/Autopilot.h"
#include "app/Game.h"
#include "economy/BackpackOperator.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceRegenerator.h"
#include "economy/Shop.h"
#include "gathering/DepositOperator.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "platform/scene/Scene.h"
#include "progression/LevelLock.h"

using namespace e2e;

namespace {

constexpr float kEmptyWithin = 60;  // game seconds

isles::Options headless(const std::string& save, bool autoplay) {
    isles::Options o;
    o.headless = true;
    o.autoplay = autoplay;
    o.analytics = false;
    o.save = save;
    return o;
}

// What the chain is made of, read from the scene: its build sites in order (each with the store
// keys of its needs and whether it stands behind the level gate), the gate's level and the player's
// weighing types.
struct Chain {
    struct Site {
        std::vector<std::string> keys;
        bool behindGate = false;
    };
    std::vector<Site> sites;
    int gateLevel = 1;
    int capacity = 0;
    std::vector<std::string> weighing;
};

bool below(const isles::GameObject* o, const isles::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

Chain readChain(const std::string& save) {
    Chain chain;
    isles::Game game(headless(save, false));
    if (game.start() != 0) return chain;
    isles::Scene& scene = game.scene();
    const auto gates = scene.findAll<isles::LevelLock>(true);
    for (auto* gate : gates) chain.gateLevel = std::max(chain.gateLevel, gate->requiredLevel);
    for (auto* e : scene.findAll<isles::ResourceExchanger>(true)) {
        if (!e->isGatherer || !e->gathererFinishCheck || !e->receiverPlayerPrefs || !e->requiredResources) continue;
        Chain::Site site;
        e->receiverPlayerPrefs->SetupUniqueIdentifier();
        for (const auto& need : e->requiredResources->resources)
            site.keys.push_back(e->receiverPlayerPrefs->uniqueIdentifier + need.Type);
        for (auto* gate : gates)
            if (below(&e->gameObject(), gate->GameObjectToUnlock)) site.behindGate = true;
        chain.sites.push_back(site);
    }
    const auto* backpack = scene.findFirst<isles::BackpackOperator>();
    chain.capacity = backpack->capacity();
    for (const auto& r : backpack->heldResources->resources)
        if (r.weighs) chain.weighing.push_back(r.Type);
    return chain;
}

// Whether anything on the open islands yields `type`: a deposit or a producing building.
bool gatherable(isles::Scene& scene, const std::string& type) {
    for (auto* d : scene.findAll<isles::DepositOperator>())
        if (d->Type == type) return true;
    for (auto* r : scene.findAll<isles::ResourceRegenerator>())
        if (r->Type == type) return true;
    return false;
}

TEST(NowhereToEmpty, AFullBackpackOfAnyGatherableTypeIsEmptiedSomewhereAtEveryStageOfTheChain) {
    isles::LogCapture quiet;
    TempDir dir;
    const Chain chain = readChain(dir.file("read.sqlite"));
    ASSERT_GE(chain.sites.size(), 3u);
    ASSERT_FALSE(chain.weighing.empty());
    ASSERT_GT(chain.capacity, 0);
    int checked = 0;
    std::vector<std::string> gatheredSomewhere;
    for (std::size_t stage = 0; stage <= chain.sites.size(); ++stage) {
        // The gate is open once a finished site or the next one stands behind it.
        bool gate = false;
        for (std::size_t i = 0; i <= std::min(stage, chain.sites.size() - 1); ++i) gate |= chain.sites[i].behindGate;
        for (const std::string& type : chain.weighing) {
            SCOPED_TRACE("stage " + std::to_string(stage) + ", a backpack full of " + type);
            const std::string save = dir.file("s" + std::to_string(stage) + type + ".sqlite");
            {
                auto opened = isles::openPrefsStore(save);
                ASSERT_TRUE(opened) << opened.error;
                for (std::size_t i = 0; i < stage; ++i)
                    for (const auto& key : chain.sites[i].keys) opened.store->setInt(key, 0);
                if (gate) opened.store->setInt("playerLevel", chain.gateLevel);
                opened.store->setInt("Resource_" + type, chain.capacity);
                opened.store->commit();
                opened.store->save();
            }
            isles::Game game(headless(save, true));
            ASSERT_EQ(game.start(), 0);
            game.frame(game.options().frameTime);
            isles::Scene& scene = game.scene();
            if (!gatherable(scene, type)) continue;  // nothing yields it yet: a full load of it is out of reach
            if (std::find(gatheredSomewhere.begin(), gatheredSomewhere.end(), type) == gatheredSomewhere.end())
                gatheredSomewhere.push_back(type);
            auto* backpack = scene.findFirst<isles::BackpackOperator>();
            ASSERT_NE(backpack, nullptr);
            ASSERT_TRUE(backpack->BackpackCapacityCheck()) << backpack->load() << "/" << backpack->capacity();
            ++checked;
            bool emptied = false;
            const float until = scene.time().time + kEmptyWithin;
            while (!emptied && scene.time().time < until) {
                ASSERT_TRUE(game.frame(game.options().frameTime));
                emptied = !backpack->BackpackCapacityCheck();
            }
            if (!emptied && game.autopilot()->activity() == "idle") {
                // The chain is done and the autopilot rests with its load: the open shop, which buys
                // every weighing type, is there to take it.
                auto* shop = scene.findFirst<isles::Shop>();
                ASSERT_NE(shop, nullptr) << "no shop open";
                EXPECT_GE(shop->sellBars.size(), chain.weighing.size());
                continue;
            }
            EXPECT_TRUE(emptied) << "the autopilot was at \"" << game.autopilot()->activity() << "\" with "
                                 << backpack->load() << "/" << backpack->capacity();
        }
    }
    // Every weighing type can be gathered somewhere in the chain, and each stage was looked at.
    EXPECT_EQ(gatheredSomewhere.size(), chain.weighing.size());
    EXPECT_GT(checked, int(chain.sites.size()));
}

} // namespace
