#include "app/GuidedAutopilot.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/ui/RichTextLabel.h"
#include "player/TouchInput.h"
#include "progression/OnboardingQuests.h"
#include "progression/OnboardingTutorial.h"
#include "progression/PlayerDestinationPointer.h"

namespace isles {

namespace {

// How close it walks up to what the arrow hovers over, and how long a count may stand still there
// before it walks round the target.
constexpr float kArrive = 1.2f;
constexpr float kPatience = 4.0f;
constexpr float kCircle = 2.6f;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

bool shown(const RichTextLabel* l) { return l && l->alive() && l->gameObject().activeInHierarchy(); }

} // namespace

void GuidedAutopilot::look(Scene& scene) {
    scene_ = &scene;
    pointer_ = scene.findFirst<PlayerDestinationPointer>(true);
    touch_ = scene.findFirst<TouchInput>(true);
    text_ = count_ = nullptr;
    if (auto* quests = scene.findFirst<OnboardingQuests>(true)) {
        text_ = quests->QuestInfoText;
        count_ = quests->ProgressbarAmount;
    } else if (auto* tutorial = scene.findFirst<OnboardingTutorial>(true)) {
        text_ = tutorial->QuestInfoText;
    }
    held_ = false;
    lastShown_.clear();
}

void GuidedAutopilot::release() {
    if (!held_) return;
    input_.push(InputEvent::up());
    held_ = false;
}

void GuidedAutopilot::steer(Scene& scene, glm::vec3 direction) {
    const Input* input = scene.services().input;
    if (!input || !touch_ || !touch_->alive() || !touch_->_objectToMove || glm::length(direction) < 1e-4f) return;
    // The drag turns the marker in its parent's horizontal plane: undo the parent's turn first.
    glm::vec3 dir = glm::normalize(direction);
    if (GameObject* parent = touch_->_objectToMove->parent()) dir = glm::inverse(parent->transform().rotation()) * dir;
    const glm::vec2 screen = glm::vec2(input->screenSize());
    if (!held_) {
        anchor_ = {screen.x * 0.5f, screen.y * 0.15f};  // low on the screen: accepted by every rule
        input_.push(InputEvent::down(anchor_));
        held_ = true;
        return;
    }
    // Screen pixels to the touch camera's x and y, which the drag turns into local x and z.
    glm::vec2 drag{dir.x, dir.z};
    if (SceneCamera* cam = touch_->_touchInputCam) {
        const glm::vec3 o = cam->screenToWorld({anchor_, 0});
        const glm::vec3 ex = cam->screenToWorld({anchor_ + glm::vec2(1, 0), 0}) - o;
        const glm::vec3 ey = cam->screenToWorld({anchor_ + glm::vec2(0, 1), 0}) - o;
        const glm::mat2 m(glm::vec2(ex.x, ex.y), glm::vec2(ey.x, ey.y));
        if (std::fabs(glm::determinant(m)) > 1e-12f) drag = glm::normalize(glm::inverse(m) * glm::vec2(dir.x, dir.z));
    }
    input_.push(InputEvent::move(anchor_ + drag * (screen.y * 0.2f)));
}

void GuidedAutopilot::follow(Scene& scene) {
    const float now = scene.time().time;
    const bool panel = shown(text_);
    std::string showing = panel ? text_->text + (shown(count_) ? " (" + count_->text + ")" : "") : "done";
    if (showing != lastShown_) {
        lastShown_ = showing;
        lastProgress_ = now;
        // The log gets a line per instruction, not per piece counted.
        const std::string first = showing.substr(0, showing.find_first_of("(\n"));
        if (first != activity_) {
            activity_ = first;
            Log::get().info("guided autopilot: " + activity_);
        }
    }

    PlayerDestinationPointer* p = pointer_;
    if (!p || !p->alive() || !p->Player || !p->ArrowModel || !p->ArrowModel->activeInHierarchy()) return release();
    const glm::vec3 at = flat(p->Player->transform().position());

    // Far: the arrow stays with the player and shows the way.
    const Transform& arrow = p->transform();
    const bool hovering = std::fabs(arrow.eulerAngles().x) > 45.0f;
    if (!hovering) {
        lastTarget_ = glm::vec3(1e9f);
        lastProgress_ = now;
        return steer(scene, flat(arrow.forward()));
    }
    // Near: the arrow hovers over its target. Walk up to it and wait while the panel moves on; a count
    // that stands still sends it round the target.
    const glm::vec3 target = flat(arrow.position());
    if (glm::length(target - lastTarget_) > 0.5f) {
        lastTarget_ = target;
        lastProgress_ = now;
        circleAngle_ = std::atan2(at.z - target.z, at.x - target.x);
    }
    if (now - lastProgress_ > kPatience) {
        circleAngle_ += scene.time().deltaTime * 0.8f;
        const glm::vec3 spot = target + glm::vec3(std::cos(circleAngle_), 0, std::sin(circleAngle_)) * kCircle;
        return steer(scene, spot - at);
    }
    if (glm::length(target - at) > kArrive) return steer(scene, target - at);
    release();
}

void GuidedAutopilot::beforeFrame(Scene& scene) {
    if (scene_ != &scene) look(scene);
    follow(scene);
}

} // namespace isles
