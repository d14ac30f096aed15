#pragma once
// A fixed wall that removes itself one second after it first shows when ground lies under both of
// its check points.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class InvisibleWall : public Component {
    ISLES_COMPONENT(InvisibleWall)
public:
    GameObject* groundCheck1 = nullptr;
    GameObject* groundCheck2 = nullptr;

    void onStart() override;
    void describe(Fields& f) override {
        f("groundCheck1", groundCheck1);
        f("groundCheck2", groundCheck2);
    }

private:
    Sequence checkForGround();
    bool groundBelow(const GameObject& point);
};

} // namespace isles
