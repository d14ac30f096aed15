#pragma once
// Sends the level start marker 1 s after creation ("Level_Start_" + the stored "LevelNr") and,
// when a scene binding calls it, the level end marker.
#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class CorvidInit : public Component {
    ISLES_COMPONENT(CorvidInit)
public:
    int _level = -1;  // the level last read for the start marker

    // "Level_End_" + _level now (-1 until the start marker was sent).
    void CorvidEndLevelEvent();
    void operations(Operations& o) override { o("CorvidEndLevelEvent", [this] { CorvidEndLevelEvent(); }); }

    void onCreate() override;
    void describe(Fields& f) override { f("_level", _level); }

private:
    Sequence CorvidStartLevelEvent();
};

} // namespace isles
