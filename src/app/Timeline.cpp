/*
 * Appends one JSON line of game state to a file whenever the game clock reaches the next step.
 * open() has to succeed first, as afterFrame() does nothing without a file. afterFrame() keeps the
 * schedule, sample() reads the scene, prefs, unlock log and autopilot, and the destructor closes
 * the file.
 */
#include "app/Timeline.h"

#include <nlohmann/json.hpp>

#include "app/Autopilot.h"
#include "app/Game.h"
#include "app/UnlockLog.h"
#include "core/IsPlayerCheck.h"
#include "core/SavedKeys.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"

namespace isles {

Timeline::~Timeline() {
    if (out_) std::fclose(out_);
}

std::string Timeline::open(const std::string& path) {
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) return "cannot write the timeline to " + path;
    return {};
}

void Timeline::afterFrame(Game& game) {
    // The small tolerance lets a clock a hair under the step count, so 4.9999995 passes for 5.
    // next_ starts at 0, so sampling begins with the first frame.
    if (!out_ || double(game.scene().time().time) + 1e-6 < next_) return;
    sample(game);
    // Advances the schedule, not the clock reading, so delays do not add up: a sample taken at
    // 5.01 leaves the next at 10.
    next_ += kStep;
}

void Timeline::sample(Game& game) {
    Scene& scene = game.scene();
    nlohmann::json s;
    s["t"] = scene.time().time;
    nlohmann::json carried = nlohmann::json::object();
    for (HeldResources* h : scene.findAll<HeldResources>(true)) {
        if (!h->isPlayerCheck || !h->isPlayerCheck->isPlayer) continue;
        for (auto& e : h->resources) carried[e.Type] = e.amount;
        const glm::vec3 p = h->transform().position();
        s["position"] = {p.x, p.z};
        break;
    }
    s["carried"] = carried;
    if (PlayerLevel* level = scene.findFirst<PlayerLevel>(true)) {
        s["level"] = level->playerLevel;
        s["experience"] = level->playerXP;
    }
    nlohmann::json upgrades = nlohmann::json::object();
    for (auto k : {SavedKeys::kWorkerWoodLevel, SavedKeys::kWorkerStoneLevel, SavedKeys::kSawmillLevel,
                   SavedKeys::kStoneMineLevel})
        upgrades[k.key] = SavedKeys::read(game.prefs(), k);
    s["upgrades"] = upgrades;
    nlohmann::json on = nlohmann::json::array();
    for (const auto& e : game.unlocks().entries())
        if (e.at >= 0) on.push_back(e.name);
    s["on"] = on;
    if (Autopilot* a = game.autopilot()) s["activity"] = a->activity();
    std::fputs((s.dump() + "\n").c_str(), out_);
    // Flushed line by line, so the samples so far survive an abrupt end.
    std::fflush(out_);
}

} // namespace isles
