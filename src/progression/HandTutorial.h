#pragma once
// The looping hand for first-level players: it traces a figure of eight until the player has held
// a touch for `showTime` seconds in all, and is never shown to a player above level 1.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class HandTutorial : public Component {
    ISLES_COMPONENT(HandTutorial)
public:
    GameObject* handPointer = nullptr;
    float showTime = 5;

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    bool removed_ = false;
    void remove();
};

} // namespace isles
