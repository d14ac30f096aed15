#pragma once
// Brings the analytics client up half a second after creation and turns an event name into a
// delayed send: 3 s of game time later the event goes out with the test parameter.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class CustomCorvidManager : public Component {
    ISLES_COMPONENT(CustomCorvidManager)
public:
    // Not started: the caller starts it on its own component.
    Sequence CustomCorvidEvent(std::string eventDesrcitpion);

    void onCreate() override { startSequence(CorvidInitialize()); }

private:
    Sequence CorvidInitialize();
};

} // namespace isles
