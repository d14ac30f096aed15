#pragma once
// The unlock effect of an object switched on during play: the first time it is on, it grows from
// a quarter size with "ObjectUnlocked" and a medium pulse, and the world bounds rescan the ground so
// the new island is walkable. Objects switched on within the first 1.5 s of the game (saved
// progress restored at start) just appear.
#include "platform/scene/Component.h"

namespace isles {

class BumpUnlockedObject : public Component {
    ISLES_COMPONENT(BumpUnlockedObject)
public:
    void Bump();

    void onStart() override;
};

} // namespace isles
