#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world values computed
// lazily. World convention: Y up, left-handed, +Z forward, X right. Euler angles are in degrees and
// apply Z, then X, then Y.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace isles {

class GameObject;

// Hears, once, of the next change to the world values of a transform it armed (Transform::watch),
// so that an index of positions reads again only what moved. Each watcher has an id of its own for
// the life of the program; a transform armed by a watcher that is gone is simply disarmed.
class TransformWatcher {
public:
    TransformWatcher();
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    std::uint32_t watchId() const { return id_; }
    // The watcher with this id, or null once it is gone (or for 0).
    static TransformWatcher* byId(std::uint32_t id);
    // Called from inside the change, with the slot given when arming: note it and read nothing of
    // the transform (its world values are being invalidated).
    virtual void transformChanged(std::uint32_t slot) = 0;

protected:
    ~TransformWatcher();

private:
    std::uint32_t id_;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat r);
    void setLocalScale(glm::vec3 s);
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const {
        refresh();
        return glm::vec3(world_[3]);
    }
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 p);
    // Sets one axis (0 x, 1 y, 2 z) of the world position and keeps the other two.
    void setPositionAxis(int axis, float value);
    void setRotation(glm::quat r);
    void setEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns the object so that its forward axis points at the world point.
    void lookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});
    // Rotates by Euler angles about the object's own axes.
    void rotate(glm::vec3 degrees);

    const glm::mat4& localToWorld() const;
    // The inverse of localToWorld, kept until the world values change.
    const glm::mat4& worldToLocal() const;
    glm::vec3 transformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
    glm::vec3 inverseTransformPoint(glm::vec3 world) const { return glm::vec3(worldToLocal() * glm::vec4(world, 1)); }

    // Grows whenever the world values may have changed (a change here or above), so that a system
    // can tell "unchanged since I last looked" from one comparison without reading the pose. Keep
    // the version read together with the world values (position(), rotation(), ...): changes above
    // a transform whose world values were never read since its last change need not show.
    std::uint32_t version() const { return version_; }
    // Where the version lives, for a pass that fetches it ahead of reading it.
    const void* versionAddress() const { return &version_; }

    // Arms a one-shot watch: the next change to the world values (here or above) calls
    // watcher.transformChanged(slot) once and disarms. Arming brings the world values up to date
    // first, so the first change after it always reaches this transform (see version()). One watch
    // per transform; arming replaces the armed one.
    void watch(const TransformWatcher& watcher, std::uint32_t slot) {
        refresh();
        watchId_ = watcher.watchId();
        watchSlot_ = slot;
    }
    std::uint32_t watchId() const { return watchId_; }  // 0: not armed
    std::uint32_t watchSlot() const { return watchSlot_; }

    // Called by the scene when the parent changes.
    void markDirty();

private:
    // Laid out for the readers of position(): the world matrix's last column and the flags together.
    GameObject& owner_;
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;          // world_ is stale
    mutable bool inverseDirty_ = true;   // inverse_ is stale; always set while dirty_ is
    mutable bool childrenDirty_ = false; // every child is dirty (set by markDirty, cleared by a child's refresh)
    mutable bool rotationDirty_ = true;  // worldRotation_ is stale; always set while dirty_ is
    mutable bool turnDirty_ = true;      // turn_ does not follow localRotation_ and localScale_
    std::uint32_t version_ = 0;
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 inverse_{1};
    // The local rotation's columns scaled per axis: the upper 3x3 of the local matrix, made again
    // only when the rotation or the scale changes (most moves change the position alone).
    mutable glm::mat3 turn_{1};
    std::uint32_t watchId_ = 0;
    std::uint32_t watchSlot_ = 0;

    [[gnu::cold, gnu::noinline]] void notifyWatcher();

    // World values are recomputed only after a change here or above.
    void refresh() const {
        if (dirty_) recompute();
    }
    void recompute() const;
};

// Euler helpers shared by the engine.
glm::quat quatFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromQuat(glm::quat q);
// A rotation that looks along `forward` with `up` as the up direction.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

} // namespace isles
