#include "app/Report.h"

#include <fstream>

#include "app/Game.h"
#include "core/IsPlayerCheck.h"
#include "core/SavedKeys.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceRegenerator.h"
#include "progression/BumpUnlockedObject.h"

namespace isles {

using nlohmann::json;

namespace {

json vec(glm::vec3 v) { return json::array({v.x, v.y, v.z}); }

json objectState(GameObject& o) {
    return json{{"position", vec(o.transform().position())},
                {"activeSelf", o.activeSelf()},
                {"activeInHierarchy", o.activeInHierarchy()},
                {"scale", vec(o.transform().localScale())}};
}

} // namespace

json buildReport(Game& game, double wallSeconds) {
    Scene& scene = game.scene();
    json r;
    r["frames"] = game.framesRun();
    r["gameTime"] = scene.time().time;
    r["wallTime"] = wallSeconds;
    r["scene"] = scene.name();
    r["realTimeRatio"] = wallSeconds > 0 ? scene.time().unscaledTime / wallSeconds : 0.0;

    json prefs = json::object();
    game.prefs().forEach([&](const std::string& key, const PrefsValue& v) {
        std::visit([&](auto&& x) { prefs[key] = x; }, v);
    });
    r["prefs"] = prefs;

    json player = json::object();
    for (HeldResources* h : scene.findAll<HeldResources>(true)) {
        if (!h->isPlayerCheck || !h->isPlayerCheck->isPlayer) continue;
        player["position"] = vec(h->isPlayerCheck->transform().position());
        json res = json::object();
        for (auto& e : h->resources) res[e.Type] = e.amount;
        player["resources"] = res;
        break;
    }
    if (PlayerLevel* level = scene.findFirst<PlayerLevel>(true)) {
        player["level"] = level->playerLevel;
        player["experience"] = level->playerXP;
    }
    r["player"] = player;

    json objects = json::object();
    for (const std::string& name : game.options().watch) {
        for (auto* o : scene.findObjectsByName(name)) {
            objects[name] = objectState(*o);
            break;
        }
    }
    // Island sets (everything that carries the unlock effect) are always reported.
    for (BumpUnlockedObject* b : scene.findAll<BumpUnlockedObject>(true))
        if (!objects.contains(b->gameObject().name())) objects[b->gameObject().name()] = objectState(b->gameObject());
    r["objects"] = objects;

    // When each island set switched on in this run (0: on at the start), and the bought upgrade levels.
    json unlocks = json::object();
    for (const auto& e : game.unlocks().entries())
        if (e.at >= 0) unlocks[e.name] = e.at;
    r["unlocks"] = unlocks;
    json upgrades = json::object();
    for (auto k : {SavedKeys::kWorkerWoodLevel, SavedKeys::kWorkerStoneLevel, SavedKeys::kSawmillLevel,
                   SavedKeys::kStoneMineLevel})
        upgrades[k.key] = SavedKeys::read(game.prefs(), k);
    r["upgrades"] = upgrades;

    // Exchange points that hold a stock (producing buildings, storages): what they hold, their
    // capacity and, for producers, the interval between units.
    json stores = json::object();
    for (ResourceExchanger* e : scene.findAll<ResourceExchanger>(true)) {
        if (!e->isExchanger || !e->requiredResources || e->requiredResources->capacity <= 0) continue;
        json p{{"amount", e->requiredResources->weighingAmount()}, {"capacity", e->requiredResources->capacity}};
        if (auto* g = e->gameObject().getComponent<ResourceRegenerator>()) p["interval"] = g->resourceRegenerationTime;
        stores[e->gameObject().name()] = p;
    }
    r["producers"] = stores;
    return r;
}

bool writeReport(const json& report, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write the report to " + path;
        return false;
    }
    // Keys and strings from a damaged save or a file name need not be UTF-8: such bytes are written
    // as U+FFFD, so the report is always written and always valid JSON.
    out << report.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    out.close();
    if (!out) {
        error = "cannot write the report to " + path;
        return false;
    }
    return true;
}

} // namespace isles
