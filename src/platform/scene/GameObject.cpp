/*
 * Keeps the object tree and the activity that follows from it in step. A parent pointer and the
 * matching child list, or the scene's root list for a top object, describe the same link and
 * change together. Changes of activity go to the scene, which runs the hooks, but not for objects
 * still in a creation batch, whose activity is settled when the batch ends.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace isles {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flag is stored even when this returns early, since Scene::endCreation reads it for
    // batched objects.
    if (!alive_ || inCreationBatch_) return;
    scene_.refreshActivity(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[std::size_t(index)] : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// One pass up for the length, one to fill in: linear in the depth, no recursion.
std::string GameObject::path() const {
    // For "/Root/Child" the length is 6 + 5 = 11. Child is written at 6 and Root at 1, and the
    // slashes at 5 and 0 remain from the fill.
    std::size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent_) length += o->name_.size() + 1;
    std::string p(length, '/');
    for (const GameObject* o = this; o; o = o->parent_) {
        length -= o->name_.size();
        p.replace(length, o->name_.size(), o->name_);
        --length;
    }
    return p;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // Moving an object below itself or its own descendant would close a loop, and the walks up the
    // parents would never end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(this))) return;
    // World values are read before relinking, while they still follow from the old parent.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();

    auto& oldList = parent_ ? parent_->children_ : scene_.roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    (parent_ ? parent_->children_ : scene_.roots_).push_back(this);
    transform_.markDirty();

    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 ps = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; the floor avoids
        // division by zero under a parent scaled to 0.
        transform_.setLocalScale(scale / glm::max(ps, glm::vec3(1e-6f)));
    }
    if (alive_ && !inCreationBatch_) scene_.refreshActivity(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_.roots_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_.roots_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions without this object: in A, B, C, moving A to 1 gives B, A, C, and
    // 9 puts it last.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::attachComponent(std::unique_ptr<Component> c, unsigned hooks) {
    Component* raw = c.get();
    // Owner and hooks must be set before registering, which reads both and may run onCreate at
    // once.
    raw->owner_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(c));
    scene_.registerComponent(raw);
}

} // namespace isles
