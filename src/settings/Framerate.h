#pragma once
// The developer frame-rate readout: the average real-time rate over windows of _updateInterval game
// seconds, shown as a whole number and charted newest-first, one column per window (column i sits at
// x = 5 i, its height in UI units the rate). SetupFramerate caps the frame rate for the buttons.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class CaptionsSpawner;
class GameObject;
class RichTextLabel;
class UIRect;

class Framerate : public Component {
    ISLES_COMPONENT(Framerate)
public:
    float _fps = 0;
    float _updateInterval = 0.5f;
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
    RichTextLabel* _guiText = nullptr;
    GameObject* chartPoints = nullptr;
    std::vector<float> chartValues;
    std::vector<UIRect*> chartPointsRT;
    CaptionsSpawner* captionsSpawner = nullptr;

    // Logs, announces "FPS: N" with a caption and sets the target frame rate.
    void SetupFramerate(int newFramerate);

    void onStart() override;
    void onFrame() override;
    void operations(Operations& o) override;
    void describe(Fields& f) override;

private:
    void addToChart(float value);
};

} // namespace isles
