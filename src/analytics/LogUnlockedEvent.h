#pragma once
// Reports an unlockable object once per install, the first time it is active: "Unl_" + its name,
// 3 s later. The mark (name + "UnlockLogged" = "YES") is saved before the send.
#include "platform/scene/Component.h"

namespace isles {

class LogUnlockedEvent : public Component {
    ISLES_COMPONENT(LogUnlockedEvent)
public:
    GameObject* gameObjectToLogName = nullptr;

    void onStart() override;
    void describe(Fields& f) override { f("gameObjectToLogName", gameObjectToLogName); }
};

} // namespace isles
