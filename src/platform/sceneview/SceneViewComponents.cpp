#include "platform/sceneview/SceneViewComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/SceneCamera.h"

namespace isles {

void registerSceneViewComponents(ComponentRegistry& r) {
    r.add<SceneCamera>();
    r.add<ParticleEmitter>();
}

} // namespace isles
