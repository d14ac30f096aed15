/*
 * Plays the game through scripted pointer input, pushing at most one event per frame. When the
 * scene changes, look caches pointers to the player, sites, stores, buttons and ground cells, and
 * the other methods work from these. In each frame decide first finishes a tap or a pause, then
 * carries on with the current activity, and otherwise picks a new one. Activities move the player
 * through walkTo, which asks waypoint for the next point and steer to turn that direction into a
 * drag.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/PlayerSettingsData.h"
#include "core/ResourcesHolder.h"
#include "economy/BackpackOperator.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceExchangerDetector.h"
#include "economy/ResourcesConverter.h"
#include "gathering/DepositOperator.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIButton.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIRect.h"
#include "player/TouchInput.h"
#include "progression/LevelLock.h"

#if __has_include("economy/UpgradeBar.h") && __has_include("economy/UpgradeData.h")
#include "economy/UpgradeBar.h"
#include "economy/UpgradeData.h"
// With both headers present the bars are read through their real type. Otherwise the price and
// level helpers return -1, and since upgradeToBuy wants a price above 0, nothing is bought.
#define ISLES_HAVE_UPGRADES 1
#else
#define ISLES_HAVE_UPGRADES 0
#endif

namespace isles {

namespace {

// Side of a square ground cell in world units, and so the distance between the centres of two
// neighbours.
constexpr float kCell = 10.0f;
constexpr float kBridgeHalfWidth = 1.4f;  // how far from a bridge's middle line a walk may stray
// Well inside a cell: nearer its centre than any point of a cell a whole cell away can be, with room
// for rounding at the coordinates below kFarCoordinate.
constexpr float kCellInside = kCell * 0.49f;
// At this size neighbouring float values are about 0.008 apart, well below the 0.1 between
// kCellInside and the cell's edge.
constexpr float kFarCoordinate = 1.0e5f;
constexpr int kWorthATrip = 6;            // units a store must hold to be worth emptying

// Drops the height. In the 2D vectors of the walking code, y is therefore the world's z.
glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

#if ISLES_HAVE_UPGRADES
// The component must be an UpgradeBar, as the cast does not check; bars_ is filled by that type
// name. The last level has no price: with three entries, levels 0 and 1 give one and level 2 gives
// -1.
int upgradePrice(Component& c) {
    auto& bar = static_cast<UpgradeBar&>(c);
    if (!bar.upgradeData) return -1;
    const auto& levels = bar.upgradeData->upgradesList;
    const int level = bar.currentUpgradeLevel;
    if (level < 0 || level + 1 >= int(levels.size())) return -1;
    return levels[std::size_t(level)].price;
}
int upgradeLevel(Component& c) { return static_cast<UpgradeBar&>(c).currentUpgradeLevel; }
#else
int upgradePrice(Component&) { return -1; }
int upgradeLevel(Component&) { return -1; }
#endif

// The caches hold pointers taken when the scene was looked at, so a component is asked whether it
// is still alive and switched on before it is used.
bool on(const Component* c) { return c && c->alive() && c->gameObject().activeInHierarchy(); }

// A site counts as open while it is switched on, not yet unlocked, and still asks for something
// that weighs.
bool openSite(const ResourceExchanger& e) {
    if (!on(&e) || !e.requiredResources) return false;
    if (e.gathererFinishCheck && e.gathererFinishCheck->unlocked) return false;
    return e.requiredResources->weighingAmount() > 0;
}

// Without a detector this gives the exchanger's own position and a radius of 1. A detector
// supplies the radius, and its pivot, if set, the position.
glm::vec3 servicePoint(const ResourceExchanger& e, float& radius) {
    radius = 1.0f;
    if (auto* d = e.gameObject().getComponent<ResourceExchangerDetector>()) {
        radius = d->resourcesDetectionRadius;
        if (d->heldResourcesDetectorPivot) return d->heldResourcesDetectorPivot->transform().position();
    }
    return e.transform().position();
}

int firstAmount(const ResourceExchanger& e) {
    const RequiredResources* r = e.requiredResources;
    return r && !r->resources.empty() ? r->resources.front().amount : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Looking at the scene

void Autopilot::look(Scene& scene) {
    scene_ = &scene;
    player_ = nullptr;
    // If several holders are marked as the player, the last one found is kept.
    for (HeldResources* h : scene.findAll<HeldResources>(true))
        if (h->isPlayerCheck && h->isPlayerCheck->isPlayer) player_ = h;
    touch_ = scene.findFirst<TouchInput>(true);
    holder_ = scene.findFirst<ResourcesHolder>(true);
    deposits_ = scene.findAll<DepositOperator>(true);
    gates_ = scene.findAll<LevelLock>(true);
    // Without player settings the action range keeps the value it had.
    if (DataHolder* data = scene.findFirst<DataHolder>(true); data && data->playerSettingsData)
        actionRange_ = data->playerSettingsData->_ACTION_RANGE;

    converterIn_ = converterOut_ = nullptr;
    ResourcesConverter* conv = scene.findFirst<ResourcesConverter>(true);
    sites_.clear();
    sources_.clear();
    for (ResourceExchanger* e : scene.findAll<ResourceExchanger>(true)) {
        // The converter's two ends are known by sharing its resource lists. They are tested first,
        // so they land in neither the sites nor the stores whatever their flags say.
        if (conv && e->requiredResources == conv->receiverRequiredResources) converterIn_ = e;
        else if (conv && e->requiredResources == conv->giverRequiredResources) converterOut_ = e;
        else if (e->isGatherer && e->gathererFinishCheck) sites_.push_back(e);
        else if (e->isExchanger && e->requiredResources && !e->requiredResources->resources.empty() &&
                 e->requiredResources->resources.front().weighs)
            sources_.push_back(e);
    }

    // The walkable cells and who neighbours whom; a cell joined only on two opposite sides is a bridge.
    cells_.clear();
    // A depth-first walk with its own stack. Switched-off chunks are taken too, since they may be
    // switched on later; walking tests that at the time.
    std::vector<GameObject*> stack(scene.roots().begin(), scene.roots().end());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->tag() == "GroundChunk") cells_.push_back(Cell{flat(g->transform().position()), g});
        stack.insert(stack.end(), g->children().begin(), g->children().end());
    }
    // Sorting by x and then z makes the cell numbers independent of the order in the scene tree.
    // It has to come before indexing, because cells refer to each other by number from then on.
    std::sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
        return a.centre.x != b.centre.x ? a.centre.x < b.centre.x : a.centre.y < b.centre.y;
    });
    indexCells();
    for (Cell& c : cells_) {
        // The neighbours are stored in the order +x, -x, +z, -z, with -1 for none.
        const glm::vec2 step[4] = {{kCell, 0}, {-kCell, 0}, {0, kCell}, {0, -kCell}};
        for (int k = 0; k < 4; ++k) c.next[k] = cellAt(c.centre + step[k]);
        const bool xs = c.next[0] >= 0 && c.next[1] >= 0, zs = c.next[2] >= 0 && c.next[3] >= 0;
        const bool anyX = c.next[0] >= 0 || c.next[1] >= 0, anyZ = c.next[2] >= 0 || c.next[3] >= 0;
        // A cell with neighbours at +x and -x and none along z becomes a bridge along x. Ends,
        // corners and junctions keep the default axis.
        if (xs && !anyZ) c.axis = 0;
        else if (zs && !anyX) c.axis = 1;
    }
    // The search buffers get their full size here. A cell enters the queue or the path at most
    // once per search, so waypoint does not need to grow them.
    from_.assign(cells_.size(), -1);
    queue_.reserve(cells_.size());
    path_.reserve(cells_.size());

    lookForPanels(scene);
    // These choices point into the scene looked at before, so they must not survive into the new
    // one.
    site_ = nullptr;
    deposit_ = nullptr;
    source_ = nullptr;
    buying_ = nullptr;
    held_ = false;
    tapping_ = false;
}

void Autopilot::lookForPanels(Scene& scene) {
    // The shop and the upgrade zone are known by their components' type names, so the autopilot
    // plays worlds with and without them.
    shop_ = {};
    upgrades_ = {};
    sellAll_ = nullptr;
    bars_.clear();
    buttons_ = scene.findAll<UIButton>(true);
    const std::vector<UIButton*>& buttons = buttons_;
    for (Component* c : scene.allComponents()) {
        const std::string& type = c->typeName();
        // The first shop and the first upgrade zone found are kept, whereas the bars are all
        // collected.
        if (type == "Shop" && !shop_.zone) shop_.zone = &c->gameObject();
        else if (type == "UpgradesPlayerDetector" && !upgrades_.zone) upgrades_.zone = &c->gameObject();
        else if (type == "UpgradeBar") bars_.push_back(Bar{c, nullptr});
    }
    for (UIButton* b : buttons) {
        if (!b->target) continue;
        const std::string& type = b->target->typeName();
        if (type == "Shop" && b->operation == "SellAll") {
            sellAll_ = b;
        } else if (type == "UpgradeBar" && b->operation == "UpgradeButtonPressed") {
            // A bar and its button are paired through the button's target. A bar left without a
            // button is passed over when buying.
            for (Bar& bar : bars_)
                if (bar.bar == b->target) bar.button = b;
        }
    }
    // The panel is the buttons' ancestor just below the HUD canvas.
    auto panelOf = [](UIButton* b) -> GameObject* {
        if (!b) return nullptr;
        // Climbs until the parent is a root. For canvas, panel, row and button nested in that
        // order, the result is the panel.
        GameObject* o = &b->gameObject();
        while (o->parent() && o->parent()->parent()) o = o->parent();
        return o;
    };
    shop_.panel = panelOf(sellAll_);
    upgrades_.panel = bars_.empty() ? nullptr : panelOf(bars_.front().button);
}

// ---------------------------------------------------------------------------------------------------
// What the player holds and what the world asks

ResourceExchanger* Autopilot::nextSite() const {
    // The first open site in the order found becomes the goal, so sites are finished one after
    // another.
    for (ResourceExchanger* e : sites_)
        if (openSite(*e)) return e;
    return nullptr;
}

bool Autopilot::gateClosed() const {
    // A gate counts as closed while the object it unlocks is itself switched off.
    for (LevelLock* g : gates_)
        if (g->alive() && g->GameObjectToUnlock && !g->GameObjectToUnlock->activeSelf()) return true;
    return false;
}

// Adds up repeated entries of a type: Wood 5 and Wood 3 with 6 held leave 2 missing. The result is
// negative when the player holds more than is asked.
int Autopilot::missing(const ResourceExchanger& site, const std::string& type) const {
    int need = 0;
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.Type == type) need += r.amount;
    return need - player_->GetResourceAmount(type);
}

// Goods that do not weigh take no space. A player without a backpack gets a fixed large figure.
// The result can fall below zero, so callers test for 0 or less.
int Autopilot::spaceLeft() const {
    const BackpackOperator* b = player_->backpackOperator;
    if (!b) return 1000;
    int load = 0;
    for (auto& h : player_->resources)
        if (h.weighs) load += h.amount;
    return b->capacity() - load;
}

int Autopilot::sellableCoins() const {
    // The shop buys every weighing type in whole multiples of its exchange factor; the converter
    // takes Wood only, two logs a coin.
    if (!shopOpen() || !holder_) return player_->GetResourceAmount("Wood") / 2;
    int coins = 0;
    for (auto& h : player_->resources) {
        // A factor of 0 marks goods that are not sold and also keeps the division valid. Each type
        // is rounded down by itself: 7 units at factor 3 give 2 coins, and the odd unit does not
        // help another type.
        const float f = h.weighs ? holder_->GetExchangeFactor(h.Type) : 0.0f;
        if (f > 0) coins += int(std::floor(float(h.amount) / f));
    }
    return coins;
}

bool Autopilot::carriesSomethingFor(const ResourceExchanger& site) const {
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.amount > 0 && player_->GetResourceAmount(r.Type) > 0) return true;
    return false;
}

// True when one trip can bring everything that is still asked for.
bool Autopilot::carriesEnoughFor(const ResourceExchanger& site) const {
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.amount > 0 && missing(site, r.Type) > 0) return false;
    return true;
}

// A full backpack ends gathering. Without a site it goes on until full; with one, until the type
// is covered, or until the load is worth the missing coins: for 5 coins through the converter, 8
// logs are too few and 10 suffice.
bool Autopilot::stillGathering() const {
    if (!gatherType_ || spaceLeft() <= 0) return false;
    if (!site_) return true;  // for experience
    if (missing(*site_, *gatherType_) > 0) return true;
    const int coins = missing(*site_, "Currency");
    return coins > 0 && sellableCoins() < coins;
}

// Needs the sell-all button as well as an active zone, because selling is done by tapping it.
bool Autopilot::shopOpen() const { return shop_.zone && shop_.zone->activeInHierarchy() && sellAll_; }

bool Autopilot::converterOpen() const { return on(converterIn_) && on(converterOut_); }

// Picks the cheapest upgrade whose price the player holds twice over, so at least as much stays
// for the sites: with 50 coins a price of 25 passes and 26 does not. The result points into bars_
// and is good until the panels are looked up again.
Autopilot::Bar* Autopilot::upgradeToBuy() const {
    if (!upgrades_.zone || !upgrades_.zone->activeInHierarchy()) return nullptr;
    const int coins = player_->GetResourceAmount("Currency");
    Bar* best = nullptr;
    int bestPrice = std::numeric_limits<int>::max();
    for (const Bar& b : bars_) {
        if (!b.button || !b.button->gameObject().activeSelf()) continue;
        const int price = upgradePrice(*b.bar);
        if (price > 0 && price < bestPrice && coins >= 2 * price) {
            bestPrice = price;
            best = const_cast<Bar*>(&b);
        }
    }
    return best;
}

// Compares straight-line distances on the ground, not the length of the walk.
DepositOperator* Autopilot::nearestDeposit(const std::string& type) const {
    const glm::vec2 at = flat(player_->transform().position());
    DepositOperator* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (DepositOperator* d : deposits_) {
        if (!on(d) || !d->depositIsActive || d->depositHP <= 0 || d->Type != type) continue;
        const float dist = glm::length(flat(d->transform().position()) - at);
        if (dist < bestDistance) {
            bestDistance = dist;
            best = d;
        }
    }
    return best;
}

ResourceExchanger* Autopilot::fullestSource(const std::string& type, float nearestDepositDistance) const {
    const glm::vec2 at = flat(player_->transform().position());
    // With little space left a smaller store is enough: 3 free places accept a store of 3, while
    // 20 free places need at least 6.
    const int wanted = std::min(spaceLeft(), kWorthATrip);
    ResourceExchanger* best = nullptr;
    int bestAmount = 0;
    for (ResourceExchanger* e : sources_) {
        if (!on(e) || e->requiredResources->resources.front().Type != type) continue;
        const int amount = firstAmount(*e);
        if (amount < wanted || amount <= bestAmount) continue;
        float r;
        // A store may lie up to 60 units farther away than the nearest deposit. With no deposit
        // the caller passes a huge distance, which in practice lifts the limit.
        if (glm::length(flat(servicePoint(*e, r)) - at) > nearestDepositDistance + 60.0f) continue;
        best = e;
        bestAmount = amount;
    }
    return best;
}

// ---------------------------------------------------------------------------------------------------
// The frame

void Autopilot::beforeFrame(Scene& scene) {
    if (scene_ != &scene) look(scene);
    // Opens this frame's single slot for a pointer event.
    pushed_ = false;
    const Activity before = doing_;
    const std::string* beforeType = gatherType_;
    const float now = scene.time().time;
    if (player_ && player_->isPlayerCheck) decide(scene, now);
    // Compared by text as well as by pointer, since the same type name can live in the static
    // string or in a site's list. A new line is thus logged for a real change only.
    const bool sameType = gatherType_ == beforeType || (gatherType_ && beforeType && *gatherType_ == *beforeType);
    if (doing_ != before || ((doing_ == Activity::Gather || doing_ == Activity::Take) && !sameType)) describe();
}

void Autopilot::describe() {
    switch (doing_) {
    case Activity::Idle: activity_ = "idle"; break;
    case Activity::Wait: activity_ = "wait"; break;
    case Activity::Deliver: activity_ = "deliver"; break;
    case Activity::Sell: activity_ = "sell"; break;
    case Activity::Buy: activity_ = "buy"; break;
    // Here and in the next case the type must be set; gather sets it before either activity is
    // entered.
    case Activity::Gather: activity_ = "gather " + *gatherType_; break;
    case Activity::Take: activity_ = "take " + *gatherType_; break;
    }
    Log::get().info("autopilot: " + activity_);
}

void Autopilot::decide(Scene& scene, float now) {
    // Comes first, so nothing else can take the frame's event slot before the finger is lifted
    // from the button.
    if (tapping_) {  // a tap goes down one frame and up the next
        if (push(InputEvent::up())) tapping_ = false;
        return;
    }
    if (site_ && !openSite(*site_)) {
        // A site is counted as completed only if it was unlocked; one that closed for another
        // reason is just dropped.
        if (site_->gathererFinishCheck && site_->gathererFinishCheck->unlocked) ++sitesCompleted_;
        site_ = nullptr;
    }
    if (!site_) site_ = nextSite();
    if (now < lingerUntil_) {  // let the last pieces fly in
        release();
        return;
    }

    // Carry on with what was started while it still makes sense.
    switch (doing_) {
    // A true result means the activity has used the frame. On false, control leaves the switch and
    // a new choice is made in the same frame.
    case Activity::Buy:
        if (buy(scene, now)) return;
        break;
    case Activity::Sell:
        if (sell(scene, now)) return;
        break;
    case Activity::Deliver:
        if (site_ && deliver(scene)) return;
        break;
    case Activity::Take:
    case Activity::Gather:
        // stillGathering rejects a missing type, so it has to be asked before the type is read
        // through the pointer.
        if (stillGathering() && gather(scene, *gatherType_, now)) return;
        break;
    default: break;
    }

    // Choose afresh.
    if (Bar* b = upgradeToBuy()) {
        buying_ = b;
        // Set before the attempt. If the attempt fails, a later branch overwrites it, and the last
        // resort is to idle or wait.
        doing_ = Activity::Buy;
        if (buy(scene, now)) return;
    }
    if (!site_) {
        if (gateClosed()) {  // experience opens the gate: gather and sell
            // Static because gatherType_ keeps a pointer to it beyond this frame.
            static const std::string wood = "Wood";
            if (spaceLeft() <= 0) {
                doing_ = Activity::Sell;
                if (sell(scene, now)) return;
            }
            doing_ = Activity::Gather;
            gatherType_ = &wood;
            if (gather(scene, wood, now)) return;
        }
        doing_ = Activity::Idle;
        release();
        return;
    }
    // When the load covers everything missing, delivering comes before more gathering or selling.
    if (carriesEnoughFor(*site_)) {
        doing_ = Activity::Deliver;
        if (deliver(scene)) return;
    }
    const int space = spaceLeft();
    // The requirements are tried in their listed order, and the first one that can be worked on
    // takes the frame.
    for (auto& r : site_->requiredResources->resources) {
        if (!r.weighs || r.amount <= 0 || missing(*site_, r.Type) <= 0) continue;
        if (r.Type == "Currency") {
            const int short_ = missing(*site_, r.Type);
            // Sells once the load covers the missing coins, or when the backpack is full and worth
            // something. With 10 coins missing and a load worth 6, it gathers on while there is
            // space and sells when full.
            if ((sellableCoins() >= short_ || space <= 0) && sellableCoins() > 0) {
                doing_ = Activity::Sell;
                if (sell(scene, now)) return;
            }
            static const std::string wood = "Wood";
            doing_ = Activity::Gather;
            gatherType_ = &wood;
            if (space > 0 && gather(scene, wood, now)) return;
            continue;
        }
        // A full backpack is emptied first, at the site if it wants part of the load, otherwise by
        // selling.
        if (space <= 0) {
            if (carriesSomethingFor(*site_)) {
                doing_ = Activity::Deliver;
                if (deliver(scene)) return;
            }
            doing_ = Activity::Sell;
            if (sell(scene, now)) return;
            continue;
        }
        doing_ = Activity::Gather;
        gatherType_ = &r.Type;
        if (gather(scene, r.Type, now)) return;
        // Nothing of the type to gather now: bring what is carried, or wait for regrowth.
        if (carriesSomethingFor(*site_)) {
            doing_ = Activity::Deliver;
            if (deliver(scene)) return;
        }
    }
    // Reached when no requirement could be worked on. Lifting the finger makes the player stand
    // until a later frame finds something to do.
    doing_ = Activity::Wait;
    release();
}

// ---------------------------------------------------------------------------------------------------
// Activities

bool Autopilot::gather(Scene& scene, const std::string& type, float now) {
    // Returns true while the frame is used, pauses included, and false when the backpack is full
    // or nothing of the type can be found.
    gatherType_ = &type;
    if (spaceLeft() <= 0) return false;
    // A store that is switched off, empty or of another type is given up. The half-second pause
    // follows before a new target is picked, and the deposit below is handled alike.
    if (source_ && (!on(source_) || firstAmount(*source_) <= 0 || source_->requiredResources->resources.front().Type != type)) {
        source_ = nullptr;
        lingerUntil_ = now + 0.5f;
        release();
        return true;
    }
    if (deposit_ && (!on(deposit_) || !deposit_->depositIsActive || deposit_->depositHP <= 0 || deposit_->Type != type)) {
        deposit_ = nullptr;
        lingerUntil_ = now + 0.6f;
        release();
        return true;
    }
    if (!source_ && !deposit_) {
        DepositOperator* d = nearestDeposit(type);
        const glm::vec2 at = flat(player_->transform().position());
        const float dd = d ? glm::length(flat(d->transform().position()) - at) : 1e6f;
        // A store that qualifies wins over a deposit. The deposit is set only when there is none,
        // so at most one target is chosen here.
        source_ = fullestSource(type, dd);
        if (!source_) deposit_ = d;
    }
    if (source_) {
        doing_ = Activity::Take;
        float r;
        const glm::vec3 p = servicePoint(*source_, r);
        // Half the radius puts the player well inside the reach and not on its edge.
        walkTo(scene, p, r * 0.5f, now);
        return true;
    }
    if (!deposit_) return false;
    doing_ = Activity::Gather;
    walkTo(scene, deposit_->transform().position(), actionRange_ * 0.7f, now);
    return true;
}

// Arriving does not end the activity: it stays true while the player carries something the site
// wants, so the player stands there until the goods are handed over.
bool Autopilot::deliver(Scene& scene) {
    if (!site_ || !carriesSomethingFor(*site_)) return false;
    float r;
    const glm::vec3 p = servicePoint(*site_, r);
    walkTo(scene, p, r * 0.5f, scene.time().time);
    return true;
}

// Uses the shop when it is open and the converter otherwise. False means there is nothing to sell
// or no way to sell it.
bool Autopilot::sell(Scene& scene, float now) {
    if (shopOpen()) {
        // Walk into the zone; once the panel is up, tap sell-all.
        if (sellableCoins() <= 0) return false;
        // Leaves a short time after the tap for the sale to take effect before the next step.
        if (now < busyUntil_) {
            release();
            return true;
        }
        const glm::vec3 zone = shop_.zone->transform().position();
        // The bars are filled when the player walks in: after a sale, step out and in again.
        if (stepOut_) {
            if (walkTo(scene, zone + glm::vec3(0, 0, -3.4f), 0.5f, now)) stepOut_ = false;
            return true;
        }
        // The button is tapped only once the player stands in the zone.
        if (!walkTo(scene, zone, 0.8f, now)) return true;
        const UIRect* rect = sellAll_->gameObject().getComponent<UIRect>();
        if (!rect) return false;
        if (screenScaleOf(*rect, screenSizeOf(scene.services())).x < 0.99f) return true;  // still popping up
        if (tap(scene, *sellAll_, now)) {
            busyUntil_ = now + 0.3f;
            // Stays set when the sale empties the load, so the next sale starts by stepping out of
            // the zone.
            stepOut_ = true;
        }
        return true;
    }
    if (!converterOpen()) return false;
    // Feed the converter and pick up its coins, standing where both ends reach.
    const int wood = player_->GetResourceAmount("Wood");
    const int coinsWaiting = firstAmount(*converterOut_);
    // A coin takes two logs, so a single log with no coins waiting ends the sale.
    if (wood < 2 && coinsWaiting == 0) return false;
    float r1, r2;
    const glm::vec3 a = servicePoint(*converterIn_, r1), b = servicePoint(*converterOut_, r2);
    walkTo(scene, (a + b) * 0.5f, 0.35f, now);
    return true;
}

bool Autopilot::buy(Scene& scene, float now) {
    if (!buying_ || !buying_->button) return false;
    const int level = upgradeLevel(*buying_->bar);
    const bool known = level >= 0;
    if (now < busyUntil_) {
        release();
        return true;
    }
    if (!walkTo(scene, upgrades_.zone->transform().position(), 0.8f, now)) {
        // Noted during the walk, so on arrival it holds the level from before the tap. A higher
        // level afterwards shows that the purchase went through.
        levelBeforeBuy_ = level;
        return true;
    }
    if (known && level > levelBeforeBuy_) {  // bought
        buying_ = nullptr;
        return false;
    }
    UIButton& button = *buying_->button;
    // A hidden or disabled button ends the attempt, so the player does not stand in the zone
    // waiting for it.
    if (!button.gameObject().activeInHierarchy() || !button.interactable) {
        buying_ = nullptr;
        return false;
    }
    const UIRect* rect = button.gameObject().getComponent<UIRect>();
    if (!rect || screenScaleOf(*rect, screenSizeOf(scene.services())).x < 0.99f) return true;
    // A tap that first had to lift the finger returns false, and the next frame tries again
    // without a pause.
    if (tap(scene, button, now)) busyUntil_ = now + 0.3f;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Pointer input

bool Autopilot::onButton(Scene& scene, glm::vec2 p) const {
    const glm::vec2 screen = screenSizeOf(scene.services());
    for (const UIButton* b : buttons_) {
        if (!on(b) || !b->interactable) continue;
        const UIRect* rect = b->gameObject().getComponent<UIRect>();
        // A button scaled to nothing is not on show and cannot catch the touch.
        if (!rect || screenScaleOf(*rect, screen).x <= 0.0f) continue;
        const ScreenRect r = screenRectOf(*rect, screen);
        const glm::vec2 d = p - r.min;
        // The button's area is widened by 8 on each side: one that spans x from 200 to 300 blocks
        // touches from 192 to 308.
        if (d.x >= -8 && d.y >= -8 && d.x <= r.size.x + 8 && d.y <= r.size.y + 8) return true;
    }
    return false;
}

bool Autopilot::push(const InputEvent& e) {
    // One pointer event a frame: a down and an up in the same frame would read as no touch at all.
    if (pushed_) return false;
    input_.push(e);
    pushed_ = true;
    return true;
}

// The finger counts as lifted only if the event got the frame's slot; otherwise a later call tries
// again.
void Autopilot::release() {
    if (held_ && push(InputEvent::up())) held_ = false;
}

// A tap takes several frames: one to end a drag if the finger is down, one for the touch on the
// button's centre, and a later one in which decide lifts it. True means the touch went down.
bool Autopilot::tap(Scene& scene, const UIButton& button, float now) {
    if (held_) {  // lift the finger first
        release();
        return false;
    }
    const UIRect* rect = button.gameObject().getComponent<UIRect>();
    if (!rect) return false;
    const ScreenRect r = screenRectOf(*rect, screenSizeOf(scene.services()));
    tapAt_ = r.min + r.size * 0.5f;
    if (!push(InputEvent::down(tapAt_))) return false;
    tapping_ = true;
    (void)now;
    return true;
}

void Autopilot::steer(Scene& scene, glm::vec2 dir2) {
    const Input* input = scene.services().input;
    TouchInput* touch = touch_;
    if (!input || !touch || !touch->alive() || !touch->_objectToMove) return;
    // The drag moves the marker in the horizontal plane of its parent: screen x to local x,
    // screen y to local z, through the touch camera's conversion.
    glm::vec3 dir{dir2.x, 0, dir2.y};
    if (glm::length(dir) < 1e-4f) return;
    dir = glm::normalize(dir);
    // The marker moves in its parent's local space, so the world direction is turned by the
    // inverse of the parent's rotation.
    if (GameObject* parent = touch->_objectToMove->parent()) dir = glm::inverse(parent->transform().rotation()) * dir;
    const glm::vec2 screen = glm::vec2(input->screenSize());
    if (!held_) {
        // The touch goes down alone: a move in the same frame would become the touch-down point. It
        // goes down low on the screen, where every touch is accepted, and off every shown button.
        const glm::vec2 spots[] = {{0.5f, 0.08f}, {0.5f, 0.2f}, {0.15f, 0.08f}, {0.85f, 0.08f}, {0.5f, 0.3f}};
        // Used if buttons cover all the spots tried below.
        anchor_ = screen * spots[0];
        for (glm::vec2 s : spots)
            if (!onButton(scene, screen * s)) {
                anchor_ = screen * s;
                break;
            }
        if (push(InputEvent::down(anchor_))) held_ = true;
        return;
    }
    // Used as it stands when there is no touch camera or its mapping cannot be inverted. The drag
    // is 0.22 of the screen height, so 220 pixels on a screen 1000 high.
    glm::vec2 pixels{dir.x, dir.z};
    if (SceneCamera* cam = touch->_touchInputCam) {
        const glm::vec3 o = cam->screenToWorld({anchor_, 0});
        const glm::vec3 ex = cam->screenToWorld({anchor_ + glm::vec2(1, 0), 0}) - o;
        const glm::vec3 ey = cam->screenToWorld({anchor_ + glm::vec2(0, 1), 0}) - o;
        // The columns hold the world movement for one pixel in x and in y, and the inverse turns a
        // wanted direction into pixels. If a pixel moves 0.01 along either axis, direction (0, 1)
        // gives (0, 100), which is then normalised.
        const glm::mat2 m(glm::vec2(ex.x, ex.y), glm::vec2(ey.x, ey.y));
        if (std::fabs(glm::determinant(m)) > 1e-12f) pixels = glm::normalize(glm::inverse(m) * glm::vec2(dir.x, dir.z));
    }
    // A long drag: the strength is capped by the movement anyway.
    push(InputEvent::move(anchor_ + pixels * (screen.y * 0.22f)));
}

// ---------------------------------------------------------------------------------------------------
// Walking over the ground cells

void Autopilot::indexCells() {
    cellIndex_ = physics::UniformGrid(kCell);
    // The cells have been rebuilt, so a number remembered from before could mean another cell.
    lastCell_ = -1;
    cellsApart_ = true;
    for (std::size_t i = 0; i < cells_.size() && cellsApart_; ++i) {
        const glm::vec2 c = cells_[i].centre;
        // Written as a negated comparison so that a centre that is not a number fails as well.
        if (!(std::fabs(c.x) < kFarCoordinate && std::fabs(c.y) < kFarCoordinate)) cellsApart_ = false;
        for (std::size_t j = i + 1; j < cells_.size() && cellsApart_; ++j) {
            const glm::vec2 d = cells_[j].centre - c;
            // Two centres closer than this on both axes overlap, and the remembered cell might
            // then differ from the one a grid search finds. One such pair turns the shortcut off
            // for the whole scene.
            if (std::max(std::fabs(d.x), std::fabs(d.y)) < kCell * 0.999f) cellsApart_ = false;
        }
    }
    cellsLow_ = glm::vec2(0.0f);
    cellsHigh_ = glm::vec2(-1.0f);
    if (cells_.empty()) return;
    cellsLow_ = cellsHigh_ = cells_.front().centre;
    const glm::vec3 half(kCell * 0.5f, 0.0f, kCell * 0.5f);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const glm::vec2 c = cells_[i].centre;
        cellsLow_ = glm::min(cellsLow_, c);
        cellsHigh_ = glm::max(cellsHigh_, c);
        const glm::vec3 at(c.x, 0.0f, c.y);
        // A cell is entered in each grid square its area touches, so a lookup by a single point
        // finds it even if the cells are not aligned with the grid.
        cellIndex_.insert(std::uint32_t(i), cellIndex_.rangeFor(at - half, at + half));
    }
}

// Tries the last cell found, then rejects points far outside, then searches one grid square.
// Successive queries along a line mostly stay in one cell, which is what the first test is for.
int Autopilot::cellAt(glm::vec2 p) const {
    if (cellsApart_ && lastCell_ >= 0) {
        const glm::vec2 d = p - cells_[std::size_t(lastCell_)].centre;
        if (std::fabs(d.x) <= kCellInside && std::fabs(d.y) <= kCellInside) return lastCell_;
    }
    // Beyond the cells (or not a number): in no cell.
    if (!(p.x >= cellsLow_.x - kCell && p.y >= cellsLow_.y - kCell && p.x <= cellsHigh_.x + kCell &&
          p.y <= cellsHigh_.y + kCell))
        return -1;
    const glm::vec3 at(p.x, 0.0f, p.y);
    const physics::UniformGrid::CellRange r = cellIndex_.rangeFor(at, at);
    if (const std::vector<std::uint32_t>* list = cellIndex_.cell(r.x0, r.z0)) {
        for (std::uint32_t i : *list) {
            const glm::vec2 d = p - cells_[i].centre;
            // Edges belong to the cell, so a point on a shared edge fits two and the first listed
            // wins. The shortcut above stays inside 0.49 of a cell to keep clear of such ties.
            if (std::fabs(d.x) <= kCell * 0.5f && std::fabs(d.y) <= kCell * 0.5f) return lastCell_ = int(i);
        }
    }
    return -1;
}

bool Autopilot::onGround(glm::vec2 p) const {
    const int i = cellAt(p);
    if (i < 0 || !cells_[std::size_t(i)].chunk->activeInHierarchy()) return false;
    const Cell& c = cells_[std::size_t(i)];
    // On a bridge along x only the z offset is limited: with the centre at (20, 0), the point (23,
    // 1.3) is ground and (23, 1.5) is not.
    if (c.axis == 0) return std::fabs(p.y - c.centre.y) <= kBridgeHalfWidth;
    if (c.axis == 1) return std::fabs(p.x - c.centre.x) <= kBridgeHalfWidth;
    return true;
}

bool Autopilot::clearLine(glm::vec2 a, glm::vec2 b) const {
    const float len = glm::length(b - a);
    // Samples about every half unit: a length of 3.2 gives 6 steps. At least one step is made, so
    // a zero length still tests the end point. The start is not tested.
    const int steps = std::max(1, int(len / 0.5f));
    for (int k = 1; k <= steps; ++k)
        if (!onGround(a + (b - a) * (float(k) / float(steps)))) return false;
    return true;
}

// Gives the next point to head for. When either end lies in no cell or no way exists, it returns
// the goal, and the player walks straight at it.
glm::vec2 Autopilot::waypoint(glm::vec2 at, glm::vec2 goal) {
    const int start = cellAt(at), end = cellAt(goal);
    // Pushed to the side of a bridge: back to its middle line first.
    if (start >= 0 && cells_[std::size_t(start)].axis >= 0 && !onGround(at)) {
        const Cell& c = cells_[std::size_t(start)];
        return c.axis == 0 ? glm::vec2(at.x, c.centre.y) : glm::vec2(c.centre.x, at.y);
    }
    if (clearLine(at, goal)) return goal;
    if (start < 0 || end < 0) return goal;
    // Breadth-first over the switched-on cells.
    std::fill(from_.begin(), from_.end(), -1);
    queue_.clear();
    queue_.push_back(start);
    // The start is its own predecessor, which marks it as visited and gives the walk back along
    // the path its end.
    from_[std::size_t(start)] = start;
    for (std::size_t q = 0; q < queue_.size() && from_[std::size_t(end)] < 0; ++q) {
        const Cell& c = cells_[std::size_t(queue_[q])];
        for (int n : c.next) {
            // Skips missing neighbours, cells already reached and switched-off chunks. The first
            // visit is kept, so the path crosses the fewest cells.
            if (n < 0 || from_[std::size_t(n)] >= 0 || !cells_[std::size_t(n)].chunk->activeInHierarchy()) continue;
            from_[std::size_t(n)] = queue_[q];
            queue_.push_back(n);
        }
    }
    if (from_[std::size_t(end)] < 0) return goal;
    path_.clear();
    // Runs from the goal back towards the start, so the first reachable point in the loop below is
    // the furthest along the way.
    for (int i = end; i != start; i = from_[std::size_t(i)]) path_.push_back(i);
    // The furthest cell centre along the way that a straight line reaches, or the near end of a
    // bridge's middle line, from where the bridge is straight ahead.
    for (auto it = path_.begin(); it != path_.end(); ++it) {
        const Cell& c = cells_[std::size_t(*it)];
        if (clearLine(at, c.centre)) return c.centre;
        if (c.axis >= 0) {
            const glm::vec2 along = c.axis == 0 ? glm::vec2(1, 0) : glm::vec2(0, 1);
            const float side = glm::dot(at - c.centre, along) >= 0 ? 1.0f : -1.0f;
            // Lies 0.6 outside the bridge cell on the player's side. For a bridge centred at (20,
            // 0) along x and a player at x = 10, the entry is (14.4, 0).
            const glm::vec2 entry = c.centre + along * (side * (kCell * 0.5f + 0.6f));
            if (clearLine(at, entry)) return entry;
        }
    }
    return cells_[std::size_t(path_.back())].centre;
}

// Steers one frame towards the goal and returns true once the player is within the radius.
// Arriving lifts the finger and restarts the headway timer, so standing at a goal does not count
// as being stuck.
bool Autopilot::walkTo(Scene& scene, glm::vec3 goal3, float radius, float now) {
    const glm::vec2 at = flat(player_->transform().position());
    const glm::vec2 goal = flat(goal3);
    if (glm::length(goal - at) <= radius) {
        release();
        lastSpotTime_ = now;
        lastSpot_ = at;
        return true;
    }
    glm::vec2 dir = waypoint(at, goal) - at;
    // No headway for a second: sidestep for a moment, alternating sides.
    if (now - lastSpotTime_ > 1.0f) {
        // Less than half a unit of movement since the last check counts as stuck, unless a
        // sidestep is already under way.
        if (glm::length(at - lastSpot_) < 0.5f && now >= sidestepUntil_) {
            sidestepUntil_ = now + 0.6f;
            sidestepSign_ = -sidestepSign_;
        }
        lastSpot_ = at;
        lastSpotTime_ = now;
    }
    if (now < sidestepUntil_ && glm::length(dir) > 1e-4f) {
        const glm::vec2 d = glm::normalize(dir);
        // Mostly sideways with a little forward: for direction (1, 0) and sign 1 the result is
        // (0.3, 1). steer normalises it, so its length does not matter.
        dir = glm::vec2(-d.y, d.x) * sidestepSign_ + d * 0.3f;
    }
    steer(scene, dir);
    return false;
}

} // namespace isles
