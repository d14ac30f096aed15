#pragma once
// The guided autopilot plays like a newcomer who does only what the guidance shows: it walks to
// where the pointer arrow points and waits there while the quest panel's count moves; when the count
// stands still at a target it walks round it, as a player looks for the way in. It reads the panel's
// text and count (for its log and to tell progress) and the arrow with its target, and nothing else
// of the world: no deposits, sites, amounts or maps. It finds its way over the ground tiles by trying
// them: a tile it cannot step onto (the sea, for now) it remembers, and it learns which tiles lead on
// (learning real-time search over the 10-unit tiles), so a target across the water is reached by
// the way round. It steers only through synthesised pointer input, every touch beginning low on the
// screen, where the first quests accept it.
// Like a newcomer it remembers where it was sent for Wood and where to sell it. When it waits at a
// target and nothing moves, it fetches Wood from there (an instruction asking for what it does not
// carry, with room in the backpack); when the backpack display says it is full, it sells first.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace isles {

class BackpackUI;
class Component;
class PlayerDestinationPointer;
class RichTextLabel;
class Scene;
class ScriptedInputBackend;
class TouchInput;

class GuidedAutopilot {
public:
    explicit GuidedAutopilot(ScriptedInputBackend& input) : input_(input) {}

    // Looks at what the screen shows and pushes this frame's pointer events.
    void beforeFrame(Scene& scene);

    // The panel's instruction (its first line), "idle" before it shows, "done" once it is gone.
    const std::string& activity() const { return activity_; }

private:
    using Tile = glm::ivec2;
    ScriptedInputBackend& input_;
    Scene* scene_ = nullptr;
    PlayerDestinationPointer* pointer_ = nullptr;
    TouchInput* touch_ = nullptr;
    RichTextLabel* text_ = nullptr;
    RichTextLabel* count_ = nullptr;
    BackpackUI* backpack_ = nullptr;
    const Component* guidance_ = nullptr;  // the quests or the tutorial texts: gone when they are over

    bool held_ = false;
    glm::vec2 anchor_{0.0f};
    std::string activity_ = "idle";
    std::string lastShown_;

    // Where the arrow last led to fetch Wood and to sell it, and the errand under way there.
    enum class Errand { None, Fetch, Sell };
    Errand errand_ = Errand::None;
    float errandSince_ = 0;
    float stillSince_ = 0;    // since when the panel stood still with the player where the arrow leads
    std::string errandFrom_;  // the instruction shown when the errand began
    std::string lastLoad_;    // the backpack display, and since when it reads so
    float loadSince_ = 0;
    bool knowsWood_ = false, knowsSell_ = false;
    glm::vec3 woodAt_{0.0f}, sellAt_{0.0f};

    // At the target: when the panel last changed, and the walk round a target whose count stands still.
    glm::vec3 target_{1e9f};
    float lastProgress_ = 0;
    float circleAngle_ = 0;
    // On the way: the learned cost from each tile to each target's tile, the tiles found closed, and
    // the step to a neighbouring tile under way.
    std::unordered_map<long long, std::unordered_map<long long, float>> costs_;  // by the target's tile
    std::unordered_set<long long> closed_;
    // The ways it has walked: which tiles it crossed between, remembered for the way back.
    std::unordered_map<long long, std::vector<Tile>> links_;
    Tile lastTile_{0};
    bool walked_ = false;
    bool stepping_ = false;
    Tile step_{0};
    float stepSince_ = 0;
    int stepStuck_ = 0;
    // Held against something: where it stood at the last look, and a short turn aside.
    glm::vec3 lastSpot_{0.0f};
    float nextLook_ = 0;
    float asideUntil_ = 0;
    float asideSide_ = 1;

    void look(Scene& scene);
    void follow(Scene& scene);
    void goTo(Scene& scene, glm::vec3 at, glm::vec3 target);
    float backpackLoad() const;
    void travel(Scene& scene, glm::vec3 at, glm::vec3 target);
    void remember(glm::vec3 at);
    bool knownWay(Tile from, Tile goal, Tile& first) const;
    bool blocked(Scene& scene, glm::vec3 at);
    void steer(Scene& scene, glm::vec3 direction);
    void release();
};

} // namespace isles
