#pragma once
// The autopilot plays the island chain like a player who knows it, only through synthesised pointer
// input: a drag to walk, a tap on a button's place on the screen to press it.
//
// Its policy, looked at afresh every frame:
// - The target is the first build site, in scene order (the order the chain opens), that is switched
//   on and still needs something. With none left but a closed level gate, it gathers and sells for
//   experience until the gate opens; with nothing left at all it stands still.
// - Wood and Stone the site needs are gathered until the backpack is full or enough is carried, then
//   delivered. A producing building or a storage that holds at least a few units of the type is
//   emptied before a deposit is chopped, when it is not much further away.
// - Coins the site needs are earned by selling carried Wood and Stone: at the shop's panel (a tap
//   on its sell-all button) once the shop is open, otherwise by feeding the converter and taking its
//   coins. Coins are delivered once enough are carried.
// - Upgrades: once the upgrade zone is open, the cheapest buyable upgrade is bought (a tap on its
//   bar's buy button) whenever the coins carried are at least twice its price.
// - A full backpack with nothing the target takes is sold off.
// - Walking follows the walkable ground cells (breadth-first over the cell grid, straight where the
//   line stays on ground and on the middle of bridges); a walk that makes no headway sidesteps.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/UniformGrid.h"

namespace isles {

class Component;
class DepositOperator;
class GameObject;
class HeldResources;
struct InputEvent;
class LevelLock;
class ResourceExchanger;
class ResourcesHolder;
class Scene;
class ScriptedInputBackend;
class TouchInput;
class UIButton;

class Autopilot {
public:
    explicit Autopilot(ScriptedInputBackend& input) : input_(input) {}

    // Looks at the scene as it stands and pushes this frame's pointer events.
    void beforeFrame(Scene& scene);

    // What it is doing, for logs and reports: "gather Wood", "deliver", "sell", "take Wood", "buy",
    // "wait", "idle".
    const std::string& activity() const { return activity_; }
    int sitesCompleted() const { return sitesCompleted_; }

private:
    enum class Activity { Idle, Wait, Gather, Deliver, Sell, Take, Buy };

    struct Cell {
        glm::vec2 centre;
        GameObject* chunk = nullptr;
        int next[4] = {-1, -1, -1, -1};  // +x, -x, +z, -z neighbours
        int axis = -1;                   // a bridge: 0 runs along x, 1 along z; -1 not a bridge
    };

    ScriptedInputBackend& input_;
    // What it looks at, gathered once per scene (the scene's objects never change kind).
    Scene* scene_ = nullptr;
    HeldResources* player_ = nullptr;
    TouchInput* touch_ = nullptr;
    ResourcesHolder* holder_ = nullptr;
    std::vector<ResourceExchanger*> sites_;    // build sites, in scene order
    std::vector<ResourceExchanger*> sources_;  // producers' and storages' stores of a weighing type
    ResourceExchanger* converterIn_ = nullptr;
    ResourceExchanger* converterOut_ = nullptr;
    std::vector<DepositOperator*> deposits_;
    std::vector<LevelLock*> gates_;
    std::vector<Cell> cells_;
    // cellAt's index: every cell's square listed in the physics grid's buckets it reaches, in
    // ascending order, so a look-up reads one short list and finds the same first cell as a full scan.
    physics::UniformGrid cellIndex_{1.0f};  // made again, a bucket per ground cell, by indexCells()
    glm::vec2 cellsLow_{0.0f}, cellsHigh_{-1.0f};  // the cells' centres span this; outside it by a cell, no cell
    // Walks ask for points a step apart, mostly in the cell of the point before: while no two cells
    // overlap, a point well inside the cell found last is in that cell and no other.
    bool cellsApart_ = false;
    mutable int lastCell_ = -1;
    void indexCells();
    float actionRange_ = 1.5f;

    // The shop and the upgrades, found by type name so the autopilot works with or without them.
    struct Panel {
        GameObject* zone = nullptr;   // the trigger zone's object
        GameObject* panel = nullptr;  // what shows when the player stands in the zone
    };
    Panel shop_;
    UIButton* sellAll_ = nullptr;
    Panel upgrades_;
    struct Bar {
        Component* bar = nullptr;
        UIButton* button = nullptr;
    };
    std::vector<Bar> bars_;
    std::vector<UIButton*> buttons_;  // every button, to keep the steering touch off them

    // Pointer state.
    bool held_ = false;
    bool pushed_ = false;  // an event went out this frame
    glm::vec2 anchor_{0};
    bool tapping_ = false;
    glm::vec2 tapAt_{0};
    float tapDoneAt_ = 0;

    // What it does.
    Activity doing_ = Activity::Idle;
    const std::string* gatherType_ = nullptr;
    std::string activity_ = "idle";
    ResourceExchanger* site_ = nullptr;
    DepositOperator* deposit_ = nullptr;
    ResourceExchanger* source_ = nullptr;
    Bar* buying_ = nullptr;
    int levelBeforeBuy_ = 0;
    float lingerUntil_ = 0;
    float busyUntil_ = 0;
    bool stepOut_ = false;  // leave the shop's zone before the next sale
    int sitesCompleted_ = 0;

    // Headway: where it stood when it last checked, and a sidestep in progress.
    glm::vec2 lastSpot_{0};
    float lastSpotTime_ = 0;
    float sidestepUntil_ = 0;
    float sidestepSign_ = 1;

    // Path scratch, kept between frames.
    std::vector<int> from_;
    std::vector<int> queue_;
    std::vector<int> path_;

    void look(Scene& scene);
    void lookForPanels(Scene& scene);
    void decide(Scene& scene, float now);
    void describe();

    ResourceExchanger* nextSite() const;
    bool gateClosed() const;
    int missing(const ResourceExchanger& site, const std::string& type) const;
    int spaceLeft() const;
    int sellableCoins() const;
    bool carriesSomethingFor(const ResourceExchanger& site) const;
    bool carriesEnoughFor(const ResourceExchanger& site) const;
    bool stillGathering() const;
    bool shopOpen() const;
    bool converterOpen() const;
    Bar* upgradeToBuy() const;

    // One step of each activity; false when it has nothing (more) to do.
    bool gather(Scene& scene, const std::string& type, float now);
    bool deliver(Scene& scene);
    bool sell(Scene& scene, float now);
    bool buy(Scene& scene, float now);

    DepositOperator* nearestDeposit(const std::string& type) const;
    ResourceExchanger* fullestSource(const std::string& type, float nearestDepositDistance) const;

    // Walking: true once within `radius` of `goal` (and the pointer is up).
    bool walkTo(Scene& scene, glm::vec3 goal, float radius, float now);
    glm::vec2 waypoint(glm::vec2 at, glm::vec2 goal);
    int cellAt(glm::vec2 p) const;
    bool onGround(glm::vec2 p) const;
    bool clearLine(glm::vec2 a, glm::vec2 b) const;
    void steer(Scene& scene, glm::vec2 dir);
    bool push(const InputEvent& e);
    bool onButton(Scene& scene, glm::vec2 p) const;
    void release();
    bool tap(Scene& scene, const UIButton& button, float now);
};

} // namespace isles
