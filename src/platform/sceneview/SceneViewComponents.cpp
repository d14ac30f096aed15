/*
 * Makes the scene view's component types, and the material asset type, known to a component
 * registry.
 */
#include "platform/sceneview/SceneViewComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/SceneLook.h"

namespace isles {

void registerSceneViewComponents(ComponentRegistry& r) {
    r.add<SceneCamera>();
    r.add<ParticleEmitter>();
    r.add<MeshRenderer>();
    r.add<SceneLight>();
    r.add<SceneLook>();
    // A material is an asset rather than a component, so it goes in through addAsset.
    r.addAsset<RenderMaterial>();
}

} // namespace isles
