#pragma once
// Before its first frame: switches collection on and sends the client's predefined level markers
// that its flags choose, for the stored "Level": start, then end with "Victory", then end with
// "Fail".
#include "platform/scene/Component.h"

namespace isles {

class CorvidLevelLog : public Component {
    ISLES_COMPONENT(CorvidLevelLog)
public:
    bool _logLevelStart = false;
    bool _logLevelVictory = false;
    bool _logLevelFail = false;
    int _level = 0;

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles
