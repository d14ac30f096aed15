/*
 * Only ever switches its object on, never off; a null requirement changes nothing.
 */
#include "progression/UnlockPermission.h"

#include "platform/scene/GameObject.h"

namespace isles {

void UnlockPermission::UnlockPermissionCheck() {
    if (requiredObject && requiredObject->activeSelf()) gameObject().setActive(true);
}

} // namespace isles
