#include "app/GuidedAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "economy/BackpackUI.h"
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
constexpr float kErrandPatience = 8.0f;  // before it sets off to fetch or sell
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
    backpack_ = scene.findFirst<BackpackUI>(true);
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

void GuidedAutopilot::remember(glm::vec3 at) {
    const Tile t = tileOf(at);
    if (walked_ && t != lastTile_ && std::abs(t.x - lastTile_.x) + std::abs(t.y - lastTile_.y) == 1) {
        auto link = [&](Tile a, Tile b) {
            auto& next = links_[key(a)];
            if (std::find(next.begin(), next.end(), b) == next.end()) next.push_back(b);
        };
        link(lastTile_, t);
        link(t, lastTile_);
    }
    lastTile_ = t;
    walked_ = true;
}

// The first step of the shortest way over tiles it has walked between, if they lead to `goal`.
bool GuidedAutopilot::knownWay(Tile from, Tile goal, Tile& first) const {
    if (from == goal || !links_.count(key(from))) return false;
    std::unordered_map<long long, Tile> came{{key(from), from}};
    std::vector<Tile> frontier{from};
    for (std::size_t i = 0; i < frontier.size(); ++i) {
        const Tile t = frontier[i];
        auto it = links_.find(key(t));
        if (it == links_.end()) continue;
        for (Tile n : it->second) {
            if (!came.emplace(key(n), t).second) continue;
            if (n == goal) {
                for (Tile back = n;; back = came.at(key(back))) {
                    if (came.at(key(back)) == from) {
                        first = back;
                        return true;
                    }
                }
            }
            frontier.push_back(n);
        }
    }
    return false;
}

void GuidedAutopilot::travel(Scene& scene, glm::vec3 at, glm::vec3 target) {
    const float now = scene.time().time;
    const Tile here = tileOf(at), goal = tileOf(target);
    auto& cost_ = costs_[key(goal)];
    auto estimate = [&](Tile t) {
        auto it = cost_.find(key(t));
        return it != cost_.end() ? it->second : float(std::abs(t.x - goal.x) + std::abs(t.y - goal.y));
    };
    if (stepping_ && here == step_) stepping_ = false;
    if (stepping_ && now - stepSince_ > 10.0f) {  // a step that never arrives: that tile is closed
        closed_.insert(key(step_));
        stepping_ = false;
    }
    if (!stepping_ && knownWay(here, goal, step_)) {
        stepping_ = true;
        stepSince_ = now;
        stepStuck_ = 0;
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
            costs_.clear();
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

// How full the backpack display says the backpack is (0 to 1), or -1 while it does not show.
float GuidedAutopilot::backpackLoad() const {
    if (!backpack_ || !backpack_->alive() || !shown(backpack_->backpackUItext)) return -1;
    if (backpack_->gameObject().transform().localScale().x <= 0.0f) return -1;
    const std::string& text = backpack_->backpackUItext->text;
    if (text.find("FULL") != std::string::npos) return 1;
    const std::size_t line = text.rfind('\n'), slash = text.rfind('/');
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    if (slash == std::string::npos || slash < from) return -1;
    const float had = std::strtof(text.c_str() + from, nullptr), of = std::strtof(text.c_str() + slash + 1, nullptr);
    return of > 0 ? had / of : 1;
}

void GuidedAutopilot::follow(Scene& scene) {
    const float now = scene.time().time;
    const bool panel = guidance_ && guidance_->alive() && shown(text_);
    std::string showing = panel ? text_->text + (shown(count_) ? " (" + count_->text + ")" : "") : "done";
    if (showing != lastShown_) {
        lastShown_ = showing;
        lastProgress_ = stillSince_ = now;
        // The log gets a line per instruction, not per piece counted.
        const std::string first = showing.substr(0, showing.find_first_of("(\n"));
        if (first != activity_) {
            // A new instruction: islands may have opened, so tiles found closed are tried again.
            activity_ = first;
            closed_.clear();
            costs_.clear();
            Log::get().info("guided autopilot: " + activity_);
        }
    }

    PlayerDestinationPointer* p = pointer_;
    if (!p || !p->alive() || !p->Player || !panel) return release();
    GameObject* destination = p->ArrowModel && p->ArrowModel->activeInHierarchy() ? p->destination() : nullptr;
    const glm::vec3 at = flat(p->Player->transform().position());
    remember(at);
    const float load = backpackLoad();
    const bool full = load >= 1;
    const bool sells = showing.find("Sell") != std::string::npos;
    const bool fetches = showing.find("Wood") != std::string::npos &&
                         (showing.find("Collect") != std::string::npos || showing.find("get Wood") != std::string::npos);
    if (destination) {
        const glm::vec3 target = flat(destination->transform().position());
        if (sells) sellAt_ = target, knowsSell_ = true;
        if (fetches) woodAt_ = target, knowsWood_ = true;
        // On the way the panel may stand still: what counts is standing still where the arrow leads.
        if (errand_ == Errand::None && glm::length(target - at) > kStraight + 3.0f) stillSince_ = now;
    }

    // An errand ends once it did its part (the backpack full of Wood, or emptied and standing still),
    // once the instruction moved on, or after a while.
    const std::string carried = backpack_ && backpack_->alive() && backpack_->backpackUItext ? backpack_->backpackUItext->text : "";
    if (carried != lastLoad_) lastLoad_ = carried, loadSince_ = now;
    if (errand_ != Errand::None) {
        const bool done = errand_ == Errand::Sell ? !full && now - loadSince_ > kPatience : full;
        if (done || activity_ != errandFrom_ || now - errandSince_ > 240.0f) {
            errand_ = Errand::None;
            lastProgress_ = stillSince_ = now;
        }
    }
    if (errand_ == Errand::None && now - stillSince_ > kErrandPatience && !(destination && fetches && !full)) {
        // Nothing moves here: a full backpack is emptied where Wood sells, one with room filled with Wood.
        if (full && knowsSell_ && !sells) errand_ = Errand::Sell;
        else if (load >= 0 && !full && knowsWood_ && !fetches &&
                 (!destination || showing.find("Wood") != std::string::npos))
            errand_ = Errand::Fetch;
        if (errand_ != Errand::None) {
            errandSince_ = now;
            errandFrom_ = activity_;
            Log::get().info(std::string("guided autopilot: ") + (errand_ == Errand::Sell ? "sells Wood" : "fetches Wood"));
        }
    }
    if (errand_ == Errand::Sell) return goTo(scene, at, sellAt_);
    if (errand_ == Errand::Fetch) return goTo(scene, at, woodAt_);
    if (!destination) return release();
    goTo(scene, at, flat(destination->transform().position()));
}

void GuidedAutopilot::goTo(Scene& scene, glm::vec3 at, glm::vec3 target) {
    const float now = scene.time().time;
    if (glm::length(target - target_) > 0.5f) {
        // A new target: the way there is learned on its own (and kept for the next trip there).
        target_ = target;
        lastProgress_ = now;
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
