#pragma once
// An info zone: while the player stands in its trigger volume the info panel shows the zone's title
// and text. Other characters (workers) change nothing.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class UIinfo;

class UIinfoDetector : public Component {
    ISLES_COMPONENT(UIinfoDetector)
public:
    std::string UIinfoTitle;
    std::string UIinfoText;
    UIinfo* uiInfo = nullptr;  // the first UIinfo of the scene, found before the first frame

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Fields& f) override;
};

} // namespace isles
