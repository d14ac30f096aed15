#include "platform/sceneview/SceneCamera.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

namespace {

// Live cameras in the order they were enabled. Entries leave on disable and on destruction, so a
// scene unloaded without its disable hooks leaves no dangling pointer behind.
std::vector<SceneCamera*>& liveCameras() {
    static std::vector<SceneCamera*> cameras;
    return cameras;
}

void forget(SceneCamera* c) {
    auto& v = liveCameras();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

} // namespace

SceneCamera::~SceneCamera() { forget(this); }

SceneCamera* SceneCamera::main() {
    const auto& v = liveCameras();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->isMain || (*it)->gameObject().compareTag("MainCamera")) return *it;
    return nullptr;
}

void SceneCamera::onEnable() {
    forget(this);
    liveCameras().push_back(this);
}

void SceneCamera::onDisable() { forget(this); }

const Camera& SceneCamera::camera() {
    if (projection == CameraProjection::Orthographic) camera_.setOrthographic(orthographicSize, nearClipPlane, farClipPlane);
    else camera_.setPerspective(fieldOfView, nearClipPlane, farClipPlane);
    camera_.setPosition(transform().position());
    camera_.setRotation(transform().rotation());
    if (const Input* input = services().input) {
        const glm::ivec2 size = input->screenSize();
        if (size.x > 0 && size.y > 0) camera_.setViewport(size.x, size.y);
    }
    return camera_;
}

void SceneCamera::describe(Fields& f) {
    f("projection", projection);
    f("fieldOfView", fieldOfView);
    f("orthographicSize", orthographicSize);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("isMain", isMain);
}

} // namespace isles
