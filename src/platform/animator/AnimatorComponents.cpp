/*
 * One call adds the Animator type to the registry its caller passes.
 */
#include "platform/animator/AnimatorComponents.h"

#include "platform/animator/Animator.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerAnimatorComponents(ComponentRegistry& r) { r.add<Animator>(); }

} // namespace isles
