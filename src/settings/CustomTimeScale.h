#pragma once
// Holds the time scale at timeScale: it rewrites it every frame, so a pause lasts at most a frame
// while this component is live.
#include "platform/scene/Component.h"

namespace isles {

class CustomTimeScale : public Component {
    ISLES_COMPONENT(CustomTimeScale)
public:
    float timeScale = 1;

    void onFrame() override;
    void describe(Fields& f) override { f("timeScale", timeScale); }
};

} // namespace isles
