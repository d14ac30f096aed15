#include "platform/scene/Transform.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/scene/GameObject.h"

namespace isles {

namespace {
constexpr float kRad = 3.14159265358979f / 180.0f;

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::quat quatFromEuler(glm::vec3 deg) {
    // Y * X * Z; an axis turned by 0 is the identity and is left out (most turns are about one axis).
    glm::quat q(1, 0, 0, 0);
    bool any = false;
    auto apply = [&](float d, glm::vec3 axis) {
        if (d == 0) return;
        const glm::quat r = glm::angleAxis(d * kRad, axis);
        q = any ? q * r : r;
        any = true;
    };
    apply(deg.y, {0, 1, 0});
    apply(deg.x, {1, 0, 0});
    apply(deg.z, {0, 0, 1});
    return q;
}

glm::vec3 eulerFromQuat(glm::quat q) {
    // Inverse of Y * X * Z: read the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.9999f) {
        x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? 1.5707963f : -1.5707963f;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(x / kRad), wrapDegrees(y / kRad), wrapDegrees(z / kRad)};
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

namespace {
// Every watcher ever made, by id - 1; an entry is cleared when its watcher goes.
std::vector<TransformWatcher*>& watchers() {
    static std::vector<TransformWatcher*> all;
    return all;
}
} // namespace

TransformWatcher::TransformWatcher() {
    watchers().push_back(this);
    id_ = std::uint32_t(watchers().size());
}

TransformWatcher::~TransformWatcher() { watchers()[id_ - 1] = nullptr; }

TransformWatcher* TransformWatcher::byId(std::uint32_t id) {
    return id && id <= watchers().size() ? watchers()[id - 1] : nullptr;
}

void Transform::notifyWatcher() {
    const std::uint32_t id = watchId_;
    watchId_ = 0;
    if (TransformWatcher* w = TransformWatcher::byId(id)) w->transformChanged(watchSlot_);
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(glm::quat r) {
    localRotation_ = glm::normalize(r);
    turnDirty_ = true;
    markDirty();
}
void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    turnDirty_ = true;
    markDirty();
}
void Transform::setLocalEulerAngles(glm::vec3 deg) { setLocalRotation(quatFromEuler(deg)); }

void Transform::markDirty() {
    ++version_;
    if (dirty_) return;  // descendants are dirty already
    // A watch is armed on clean world values, so its first change comes this way.
    if (watchId_) [[unlikely]] notifyWatcher();
    dirty_ = true;
    inverseDirty_ = true;
    rotationDirty_ = true;
    // Children that are dirty already (none refreshed since the last call) need no visit.
    if (childrenDirty_) return;
    childrenDirty_ = true;
    for (GameObject* c : owner_.children()) c->transform().markDirty();
}

void Transform::recompute() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled per axis.
    if (turnDirty_) {
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        turn_ = glm::mat3(r[0] * localScale_.x, r[1] * localScale_.y, r[2] * localScale_.z);
        turnDirty_ = false;
    }
    const glm::mat4 local(glm::vec4(turn_[0], 0), glm::vec4(turn_[1], 0), glm::vec4(turn_[2], 0),
                          glm::vec4(localPosition_, 1));
    if (Transform* p = parent()) {
        world_ = p->localToWorld() * local;
        p->childrenDirty_ = false;
    } else {
        world_ = local;
    }
    dirty_ = false;
}

const glm::mat4& Transform::worldToLocal() const {
    refresh();
    if (inverseDirty_) {
        inverse_ = glm::inverse(world_);
        inverseDirty_ = false;
    }
    return inverse_;
}

const glm::mat4& Transform::localToWorld() const {
    refresh();
    return world_;
}

// The world rotation is composed only when asked for: most moved objects are read for their position.
glm::quat Transform::rotation() const {
    refresh();
    if (rotationDirty_) {
        const Transform* p = parent();
        worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

glm::vec3 Transform::lossyScale() const {
    refresh();
    return {glm::length(glm::vec3(world_[0])), glm::length(glm::vec3(world_[1])), glm::length(glm::vec3(world_[2]))};
}

void Transform::setPosition(glm::vec3 p) {
    if (Transform* par = parent()) setLocalPosition(par->inverseTransformPoint(p));
    else setLocalPosition(p);
}

void Transform::setPositionAxis(int axis, float value) {
    Transform* par = parent();
    if (!par) {
        localPosition_[axis] = value;
        markDirty();
        return;
    }
    // Moving along a world axis by d moves the local position by d times that axis in parent space,
    // so neither this transform's world matrix nor a new inverse is needed.
    const glm::mat4& toWorld = par->localToWorld();
    const float now = toWorld[0][axis] * localPosition_.x + toWorld[1][axis] * localPosition_.y +
                      toWorld[2][axis] * localPosition_.z + toWorld[3][axis];
    localPosition_ += (value - now) * glm::vec3(par->worldToLocal()[axis]);
    markDirty();
}

void Transform::setRotation(glm::quat r) {
    if (Transform* par = parent()) setLocalRotation(glm::inverse(par->rotation()) * r);
    else setLocalRotation(r);
}

void Transform::setEulerAngles(glm::vec3 deg) { setRotation(quatFromEuler(deg)); }

void Transform::lookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 d = worldPoint - position();
    if (glm::length(d) < 1e-6f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::rotate(glm::vec3 deg) { setLocalRotation(localRotation_ * quatFromEuler(deg)); }

} // namespace isles
