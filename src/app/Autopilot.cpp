#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/PlayerSettingsData.h"
#include "economy/BackpackOperator.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceExchangerDetector.h"
#include "gathering/DepositOperator.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "player/TouchInput.h"

namespace isles {

namespace {

float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool open(const ResourceExchanger& e) {
    if (!e.alive() || !e.gameObject().activeInHierarchy() || !e.isGatherer || !e.requiredResources) return false;
    if (e.gathererFinishCheck && e.gathererFinishCheck->unlocked) return false;
    return e.requiredResources->weighingAmount() > 0;
}

// What the site still needs of a type, less what the player carries of it.
int missing(const ResourceExchanger& site, const HeldResources& player, const std::string& type) {
    int need = 0;
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.Type == type) need += r.amount;
    return need - player.GetResourceAmount(type);
}

glm::vec3 deliveryPoint(const ResourceExchanger& site, float& radius) {
    radius = 1.0f;
    if (auto* d = site.gameObject().getComponent<ResourceExchangerDetector>()) {
        radius = d->resourcesDetectionRadius;
        if (d->heldResourcesDetectorPivot) return d->heldResourcesDetectorPivot->transform().position();
    }
    return site.transform().position();
}

} // namespace

void Autopilot::look(Scene& scene) {
    scene_ = &scene;
    player_ = nullptr;
    for (HeldResources* h : scene.findAll<HeldResources>(true))
        if (h->isPlayerCheck && h->isPlayerCheck->isPlayer) player_ = h;
    touch_ = scene.findFirst<TouchInput>(true);
    sites_ = scene.findAll<ResourceExchanger>(true);
    deposits_ = scene.findAll<DepositOperator>(true);
    if (DataHolder* data = scene.findFirst<DataHolder>(true); data && data->playerSettingsData)
        actionRange_ = data->playerSettingsData->_ACTION_RANGE;
    site_ = nullptr;
    deposit_ = nullptr;
    held_ = false;
    delivering_ = false;
}

ResourceExchanger* Autopilot::nextSite(glm::vec3 at) const {
    ResourceExchanger* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (ResourceExchanger* e : sites_) {
        if (!open(*e) || !e->gathererFinishCheck) continue;  // converters' inputs are not build sites
        float r;
        const float d = flatDistance(at, deliveryPoint(*e, r));
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

bool Autopilot::carriesEnough(const ResourceExchanger& site, const HeldResources& player) const {
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.amount > 0 && missing(site, player, r.Type) > 0) return false;
    return true;
}

bool Autopilot::carriesSomethingFor(const ResourceExchanger& site, const HeldResources& player) const {
    for (auto& r : site.requiredResources->resources)
        if (r.weighs && r.amount > 0 && player.GetResourceAmount(r.Type) > 0) return true;
    return false;
}

DepositOperator* Autopilot::nearestDeposit(glm::vec3 from, const ResourceExchanger& site) const {
    const HeldResources& player = *player_;
    DepositOperator* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (DepositOperator* d : deposits_) {
        if (!d->alive() || !d->gameObject().activeSelf() || !d->depositIsActive || d->depositHP <= 0) continue;
        if (!d->islandSet || !d->islandSet->activeSelf()) continue;
        if (missing(site, player, d->Type) <= 0) continue;
        const float dist = flatDistance(from, d->transform().position());
        if (dist < bestDistance) {
            bestDistance = dist;
            best = d;
        }
    }
    return best;
}

void Autopilot::release() {
    if (!held_) return;
    input_.push(InputEvent::up());
    held_ = false;
}

void Autopilot::steer(Scene& scene, glm::vec3 from, glm::vec3 to) {
    const Input* input = scene.services().input;
    TouchInput* touch = touch_;
    if (!input || !touch || !touch->alive() || !touch->_objectToMove) return;
    // The drag moves the marker in the horizontal plane of its parent: screen x to local x,
    // screen y to local z, through the touch camera's conversion.
    glm::vec3 dir = to - from;
    dir.y = 0;
    if (glm::length(dir) < 1e-4f) return;
    dir = glm::normalize(dir);
    if (GameObject* parent = touch->_objectToMove->parent())
        dir = glm::inverse(parent->transform().rotation()) * dir;
    const glm::vec2 screen = glm::vec2(input->screenSize());
    if (!held_) {
        // The touch goes down alone: a move in the same frame would become the touch-down point.
        anchor_ = {screen.x * 0.5f, screen.y * 0.2f};  // low on the screen, where every touch is accepted
        input_.push(InputEvent::down(anchor_));
        held_ = true;
        return;
    }
    glm::vec2 pixels{dir.x, dir.z};
    if (SceneCamera* cam = touch->_touchInputCam) {
        const glm::vec3 o = cam->screenToWorld({anchor_, 0});
        const glm::vec3 ex = cam->screenToWorld({anchor_ + glm::vec2(1, 0), 0}) - o;
        const glm::vec3 ey = cam->screenToWorld({anchor_ + glm::vec2(0, 1), 0}) - o;
        const glm::mat2 m(glm::vec2(ex.x, ex.y), glm::vec2(ey.x, ey.y));
        if (std::fabs(glm::determinant(m)) > 1e-12f) pixels = glm::normalize(glm::inverse(m) * glm::vec2(dir.x, dir.z));
    }
    // A long drag: the strength is capped by the movement anyway.
    input_.push(InputEvent::move(anchor_ + pixels * (screen.y * 0.22f)));
}

void Autopilot::beforeFrame(Scene& scene) {
    if (scene_ != &scene) look(scene);
    const Activity before = doing_;
    const std::string* beforeType = gatherType_;
    decide(scene);
    const bool sameType = gatherType_ == beforeType || (gatherType_ && beforeType && *gatherType_ == *beforeType);
    if (doing_ != before || (doing_ == Activity::Gather && !sameType)) {
        switch (doing_) {
        case Activity::Idle: activity_ = "idle"; break;
        case Activity::Wait: activity_ = "wait"; break;
        case Activity::Deliver: activity_ = "deliver"; break;
        case Activity::Gather: activity_ = "gather " + *gatherType_; break;
        }
        Log::get().info("autopilot: " + activity_);
    }
}

void Autopilot::decide(Scene& scene) {
    HeldResources* player = player_;
    if (!player || !player->isPlayerCheck) return;
    const float now = scene.time().time;
    const glm::vec3 at = player->isPlayerCheck->transform().position();

    if (site_ && !open(*site_)) {
        if (site_->gathererFinishCheck && site_->gathererFinishCheck->unlocked) ++sitesCompleted_;
        site_ = nullptr;
        delivering_ = false;
    }
    if (!site_) site_ = nextSite(at);
    if (!site_) {
        doing_ = Activity::Idle;
        release();
        return;
    }
    if (now < lingerUntil_) {  // let the last pieces fly in
        release();
        return;
    }

    BackpackOperator* backpack = player->backpackOperator;
    const bool full = backpack && backpack->BackpackCapacityCheck();
    if (!delivering_ && (full || carriesEnough(*site_, *player))) delivering_ = carriesSomethingFor(*site_, *player);
    if (delivering_ && !carriesSomethingFor(*site_, *player)) delivering_ = false;

    if (delivering_) {
        doing_ = Activity::Deliver;
        float radius;
        const glm::vec3 point = deliveryPoint(*site_, radius);
        if (flatDistance(at, point) > radius * 0.6f) steer(scene, at, point);
        else release();
        return;
    }

    if (deposit_ && (!deposit_->alive() || !deposit_->depositIsActive || deposit_->depositHP <= 0)) {
        deposit_ = nullptr;
        lingerUntil_ = now + 0.6f;
        release();
        return;
    }
    if (!deposit_) deposit_ = nearestDeposit(at, *site_);
    if (!deposit_) {
        // Nothing left to gather: bring what is carried, or wait for regrowth.
        doing_ = Activity::Wait;
        if (carriesSomethingFor(*site_, *player)) delivering_ = true;
        release();
        return;
    }
    doing_ = Activity::Gather;
    gatherType_ = &deposit_->Type;
    if (flatDistance(at, deposit_->transform().position()) > actionRange_ * 0.7f)
        steer(scene, at, deposit_->transform().position());
    else release();
}

} // namespace isles
