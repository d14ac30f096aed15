#include "view/ObjectRotate.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

void ObjectRotate::onFrame() { transform().rotate(_rotationVector * time().deltaTime); }

} // namespace isles
