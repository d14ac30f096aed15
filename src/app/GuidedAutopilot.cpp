#include "app/GuidedAutopilot.h"

#include <algorithm>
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

// How close it walks up to the target, how near the target it walks straight at it, how long a count
// may stand still there before it walks round the target, and the size of a ground tile.
constexpr float kArrive = 1.2f;
constexpr float kStraight = 7.0f;
constexpr float kPatience = 4.0f;
constexpr float kCircle = 2.6f;
constexpr float kTile = 10.0f;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

bool shown(const RichTextLabel* l) { return l && l->alive() && l->gameObject().activeInHierarchy(); }

glm::ivec2 tileOf(glm::vec3 p) { return {int(std::lround(p.x / kTile)), int(std::lround(p.z / kTile))}; }
long long key(glm::ivec2 t) { return (static_cast<long long>(t.x) << 32) ^ static_cast<unsigned>(t.y); }
glm::vec3 centreOf(glm::ivec2 t) { return {float(t.x) * kTile, 0.0f, float(t.y) * kTile}; }

} // namespace

void GuidedAutopilot::look(Scene& scene) {
    scene_ = &scene;
    pointer_ = scene.findFirst<PlayerDestinationPointer>(true);
    touch_ = scene.findFirst<TouchInput>(true);
    text_ = count_ = nullptr;
    guidance_ = nullptr;
    if (auto* quests = scene.findFirst<OnboardingQuests>(true)) {
        text_ = quests->QuestInfoText;
        count_ = quests->ProgressbarAmount;
        guidance_ = quests;
    } else if (auto* tutorial = scene.findFirst<OnboardingTutorial>(true)) {
        text_ = tutorial->QuestInfoText;
        guidance_ = tutorial;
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

// True once it has stood still for a look while holding a drag: something is in the way.
bool GuidedAutopilot::blocked(Scene& scene, glm::vec3 at) {
    const float now = scene.time().time;
    if (now < nextLook_) return false;
    const bool moved = glm::length(at - lastSpot_) > 0.3f;
    lastSpot_ = at;
    nextLook_ = now + 0.75f;
    return !moved && held_;
}

void GuidedAutopilot::travel(Scene& scene, glm::vec3 at, glm::vec3 target) {
    const float now = scene.time().time;
    const Tile here = tileOf(at), goal = tileOf(target);
    auto estimate = [&](Tile t) {
        auto it = cost_.find(key(t));
        return it != cost_.end() ? it->second : float(std::abs(t.x - goal.x) + std::abs(t.y - goal.y));
    };
    if (stepping_ && here == step_) stepping_ = false;
    if (stepping_ && now - stepSince_ > 10.0f) {  // a step that never arrives: that tile is closed
        closed_.insert(key(step_));
        stepping_ = false;
    }
    if (!stepping_) {
        // The open neighbour that looks cheapest from here; this tile then costs at least one more.
        const Tile sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        float best = 1e9f;
        for (Tile d : sides) {
            const Tile n = here + d;
            if (closed_.count(key(n))) continue;
            if (const float c = 1.0f + estimate(n); c < best) {
                best = c;
                step_ = n;
            }
        }
        if (best >= 1e9f) {  // shut in on every side: forget what it learned and try again
            closed_.clear();
            cost_.clear();
            return release();
        }
        cost_[key(here)] = std::max(estimate(here), best);
        stepping_ = true;
        stepSince_ = now;
        stepStuck_ = 0;
    }
    glm::vec3 way = centreOf(step_) - at;
    if (blocked(scene, at)) {
        // Held at the tile's edge: the sea, or a tree in the way. Once aside, then give the tile up.
        if (++stepStuck_ >= 3) {
            closed_.insert(key(step_));
            stepping_ = false;
            return;
        }
        asideSide_ = -asideSide_;
        asideUntil_ = now + 1.0f;
    }
    if (now < asideUntil_) way = glm::vec3(-way.z, 0, way.x) * asideSide_;
    steer(scene, way);
}

void GuidedAutopilot::follow(Scene& scene) {
    const float now = scene.time().time;
    const bool panel = guidance_ && guidance_->alive() && shown(text_);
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
    GameObject* destination = p && p->alive() && p->ArrowModel && p->ArrowModel->activeInHierarchy() ? p->destination()
                                                                                                   : nullptr;
    if (!destination || !p->Player) return release();
    const glm::vec3 at = flat(p->Player->transform().position());
    const glm::vec3 target = flat(destination->transform().position());
    if (glm::length(target - target_) > 0.5f) {
        // A new target: what was learned on the way to the last one no longer holds (islands open).
        target_ = target;
        lastProgress_ = now;
        cost_.clear();
        closed_.clear();
        stepping_ = false;
        circleAngle_ = std::atan2(at.z - target.z, at.x - target.x);
    }
    const float distance = glm::length(target - at);
    if (distance > kStraight && tileOf(at) != tileOf(target)) {
        lastProgress_ = now;
        return travel(scene, at, target);
    }
    stepping_ = false;
    // There: wait while the panel moves on; a count that stands still sends it round the target.
    if (now - lastProgress_ > kPatience) {
        circleAngle_ += scene.time().deltaTime * 0.8f;
        const glm::vec3 spot = target + glm::vec3(std::cos(circleAngle_), 0, std::sin(circleAngle_)) * kCircle;
        return steer(scene, spot - at);
    }
    if (distance <= kArrive) return release();
    glm::vec3 way = target - at;
    if (blocked(scene, at)) {
        asideSide_ = -asideSide_;
        asideUntil_ = now + 0.8f;
    }
    if (now < asideUntil_) way = glm::vec3(-way.z, 0, way.x) * asideSide_;
    steer(scene, way);
}

void GuidedAutopilot::beforeFrame(Scene& scene) {
    if (scene_ != &scene) look(scene);
    follow(scene);
}

} // namespace isles
