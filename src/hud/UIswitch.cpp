/*
 * Inverts each listed object separately, so a list with one shown and one hidden swaps them.
 */
#include "hud/UIswitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"

namespace isles {

void UIswitch::Switch() {
    for (GameObject* o : gameObjectList)
        if (o) o->setActive(!o->activeSelf());
}

void UIswitch::operations(Operations& o) { o("Switch", [this] { Switch(); }); }

} // namespace isles
