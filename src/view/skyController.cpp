/*
 * Publishes the sun and camera state as shader globals each frame, using references found when the
 * component is enabled. The late step then undoes any turn the object took from its parent during
 * the frame.
 */
#include "view/skyController.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/ShaderGlobals.h"

namespace isles {

void skyController::onEnable() {
    // References already set are kept, so enabling again searches only for what is still null.
    if (!_rendy) _rendy = gameObject().getComponent<MeshRenderer>();
    // Every light the engine has is directional: the first one shown is the sun.
    if (!directional) directional = scene().findFirst<SceneLight>();
    if (_rendy) _rendy->setEnabled(true);
}

void skyController::onFrame() {
    ShaderGlobals& globals = scene().system<ShaderGlobals>();
    if (directional && directional->alive()) {
        // The negative z axis points back toward the light: an unrotated one gives (0, 0, -1).
        const glm::vec3 toSun = directional->transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
        globals.setGlobalVector("_SunDirection", glm::vec4(toSun, 0.0f));
        globals.setGlobalColor("_Directional", directional->color);
    }
    if (SceneCamera* camera = SceneCamera::main()) {
        const glm::vec3 at = camera->transform().position();
        // World x and z become the offset's x and y: a camera at x 50, z 20 with skyDynamics 0.1
        // gives (5, 2).
        globals.setGlobalVector("_Off", {at.x * skyDynamics, at.z * skyDynamics, 0.0f, 0.0f});
    }
}

void skyController::onLateFrame() { transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

void skyController::describe(Fields& f) {
    f("directional", directional);
    f("_rendy", _rendy);
    f("skyDynamics", skyDynamics);
}

} // namespace isles
