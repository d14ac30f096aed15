#pragma once
// The autopilot plays like a new player, only through synthesised pointer input (down, drag, up):
// it walks to the nearest live deposit of a type that the next build site still needs until the
// backpack is full or enough is carried, then to that build site, and on to the next site.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace isles {

class DepositOperator;
class GameObject;
class HeldResources;
class ResourceExchanger;
class Scene;
class ScriptedInputBackend;
class TouchInput;

class Autopilot {
public:
    explicit Autopilot(ScriptedInputBackend& input) : input_(input) {}

    // Looks at the scene as it stands and pushes this frame's pointer events.
    void beforeFrame(Scene& scene);

    // What it is doing, for logs and reports: "gather Wood", "deliver", "wait", "idle".
    const std::string& activity() const { return activity_; }
    int sitesCompleted() const { return sitesCompleted_; }

private:
    ScriptedInputBackend& input_;
    // What it looks at, gathered once per scene (the scene's objects never change kind).
    Scene* scene_ = nullptr;
    HeldResources* player_ = nullptr;
    TouchInput* touch_ = nullptr;
    std::vector<ResourceExchanger*> sites_;
    std::vector<DepositOperator*> deposits_;
    float actionRange_ = 1.5f;

    bool held_ = false;
    glm::vec2 anchor_{0};
    // What it does this frame; the text is made only when that changes.
    enum class Activity { Idle, Wait, Gather, Deliver };
    Activity doing_ = Activity::Idle;
    const std::string* gatherType_ = nullptr;
    std::string activity_ = "idle";
    ResourceExchanger* site_ = nullptr;
    DepositOperator* deposit_ = nullptr;
    float lingerUntil_ = 0;
    int sitesCompleted_ = 0;
    bool delivering_ = false;

    void look(Scene& scene);
    void decide(Scene& scene);
    ResourceExchanger* nextSite(glm::vec3 from) const;
    DepositOperator* nearestDeposit(glm::vec3 from, const ResourceExchanger& site) const;
    bool carriesEnough(const ResourceExchanger& site, const HeldResources& player) const;
    bool carriesSomethingFor(const ResourceExchanger& site, const HeldResources& player) const;
    void steer(Scene& scene, glm::vec3 from, glm::vec3 to);
    void release();
};

} // namespace isles
