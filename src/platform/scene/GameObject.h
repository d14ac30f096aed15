#pragma once
// A scene object: a name, a tag, an own active flag and the cached activity in the hierarchy,
// ordered children, a transform and components. Objects are owned by their scene and stay readable
// (answering alive() == false) after removal until the scene unloads, so no pointer to one dangles.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Transform.h"

namespace isles {

class Component;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switches the object on or off; children follow through activeInHierarchy, with the
    // enable/disable hooks of their components.
    void setActive(bool active);
    // False once the object was removed (at the end of the frame in which destroy was asked).
    bool alive() const { return alive_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(int index) const;
    int childCount() const { return int(children_.size()); }
    GameObject* findChild(std::string_view name) const;  // a direct child by name
    // Moves the object under a new parent (null: the scene root), keeping its world position,
    // rotation and scale when worldPositionStays.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const GameObject* ancestor) const;
    // "/Root/Child/Grandchild"
    std::string path() const;

    // Components -----------------------------------------------------------------------------
    template <class T> T* addComponent();
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* getComponent() const;
    template <class T> void getComponents(std::vector<T*>& out) const;
    // Self first, then descendants depth first in child order.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Self first, then the parents upwards.
    template <class T> T* getComponentInParent() const;

private:
    friend class Scene;
    friend class Component;

    Scene& scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool alive_ = true;
    bool destroyQueued_ = false;
    bool inCreationBatch_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;

    void attachComponent(std::unique_ptr<Component> c, unsigned hooks);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
};

} // namespace isles

#include "platform/scene/Component.h"

namespace isles {

template <class T> T* GameObject::addComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    attachComponent(std::move(owned), hookMaskOf<T>());
    return raw;
}

template <class T> T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
}

template <class T> void GameObject::getComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!alive_ || (!includeInactive && !activeInHierarchy_)) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (GameObject* ch : children_) {
        ch->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace isles
