#pragma once
// The guided autopilot plays like a newcomer who does only what the guidance shows: it walks where
// the pointer arrow points and, once the arrow hovers over its target, walks up to it and waits
// there while the quest panel's count moves; when the count stands still at a target it walks round
// it, as a player looks for the way in. It reads the panel's text and count (for its log and to tell
// progress) and the arrow, and nothing else of the world: no deposits, sites or amounts. It steers
// only through synthesised pointer input, every touch beginning low on the screen, where the first
// quests accept it.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace isles {

class GameObject;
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

    // What the panel asks for, as "text (count)"; "done" once the guidance is gone.
    const std::string& activity() const { return activity_; }

private:
    ScriptedInputBackend& input_;
    Scene* scene_ = nullptr;
    PlayerDestinationPointer* pointer_ = nullptr;
    TouchInput* touch_ = nullptr;
    RichTextLabel* text_ = nullptr;
    RichTextLabel* count_ = nullptr;

    bool held_ = false;
    glm::vec2 anchor_{0.0f};
    std::string activity_ = "idle";
    std::string lastShown_;
    // Progress at the current target: when the panel last changed, and the walk round a target
    // whose count stands still.
    float lastProgress_ = 0;
    float circleAngle_ = 0;
    glm::vec3 lastTarget_{1e9f};

    void look(Scene& scene);
    void follow(Scene& scene);
    void steer(Scene& scene, glm::vec3 direction);
    void release();
};

} // namespace isles
