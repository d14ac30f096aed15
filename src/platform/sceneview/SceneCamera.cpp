/*
 * Keeps a program-wide list of enabled cameras and turns a camera's fields, transform and screen
 * size into a Camera on demand. onEnable() and onDisable() maintain the list that main() searches
 * from its end. camera() compares its stored Camera with the present inputs and applies the
 * differences.
 */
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
    // Erasing an absent pointer changes nothing, so a camera may be forgotten on disable and again
    // on destruction.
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
    // Removing the old entry first keeps the list free of duplicates and moves a camera enabled
    // again to the end.
    forget(this);
    liveCameras().push_back(this);
}

void SceneCamera::onDisable() { forget(this); }

const Camera& SceneCamera::camera() {
    // Rebuilt only when a field, the pose or the screen changed since the last call.
    const Transform& t = transform();
    // Without an input service, or while its size is not positive, the viewport stays as it was.
    glm::ivec2 size{camera_.viewportWidth(), camera_.viewportHeight()};
    if (const Input* input = services().input) {
        const glm::ivec2 s = input->screenSize();
        if (s.x > 0 && s.y > 0) size = s;
    }
    const bool ortho = projection == CameraProjection::Orthographic;
    // The size compared is the one the chosen projection uses: a new fieldOfView on an
    // orthographic camera rebuilds nothing.
    const bool lensChanged = camera_.projection() != (ortho ? Camera::Projection::Orthographic : Camera::Projection::Perspective) ||
                             (ortho ? camera_.orthographicSize() != orthographicSize : camera_.fieldOfView() != fieldOfView) ||
                             camera_.nearPlane() != nearClipPlane || camera_.farPlane() != farClipPlane;
    if (lensChanged) {
        if (ortho) camera_.setOrthographic(orthographicSize, nearClipPlane, farClipPlane);
        else camera_.setPerspective(fieldOfView, nearClipPlane, farClipPlane);
    }
    if (size.x != camera_.viewportWidth() || size.y != camera_.viewportHeight()) camera_.setViewport(size.x, size.y);
    // posed_ forces the first copy, even if the transform's version equals the initial 0.
    if (t.version() != poseVersion_ || !posed_) {
        camera_.setPosition(t.position());
        camera_.setRotation(t.rotation());
        poseVersion_ = t.version();
        posed_ = true;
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
