#pragma once
// A wheat stalk swaying in the wind: its pivot tilts by 2 x sin(t + x/2) degrees about x and
// 4 x sin(t + z/2) about z, so stalks at different places sway out of phase. At start the model
// gets a random turn and a size within 3 % of its own.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class SingleWheatOperator : public Component {
    ISLES_COMPONENT(SingleWheatOperator)
public:
    GameObject* SingleWheatPivot = nullptr;
    GameObject* WheatModel = nullptr;
    float rotationX = 0;
    float rotationZ = 0;

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
