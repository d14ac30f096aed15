#pragma once
// Three fixed effects (click, highlight, fanfare) with their own sound flag from "AUDIO" and a
// one-second guard after start. Nothing in the game calls it; scene bindings may.
#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class AudioSource;

class SoundManager_Kestrel : public Component {
    ISLES_COMPONENT(SoundManager_Kestrel)
public:
    GameObject* ClickSound = nullptr;
    GameObject* VictoryHighlightSound = nullptr;
    GameObject* VictoryFanfareSound = nullptr;

    void SoundClick();
    // Sets the highlight's pitch to 1 + PitchIncrementation * 0.15 whether or not it then plays.
    void SoundVictorySegmentHighlight(int PitchIncrementation);
    void SoundVictoryFanfare();
    // "ON" switches the flag on, "OFF" off; any other value leaves it.
    void UpdateAudioStatus();
    void operations(Operations& o) override {
        o("SoundClick", [this] { SoundClick(); });
        o("SoundVictorySegmentHighlight", [this](int pitch) { SoundVictorySegmentHighlight(pitch); });
        o("SoundVictoryFanfare", [this] { SoundVictoryFanfare(); });
        o("UpdateAudioStatus", [this] { UpdateAudioStatus(); });
    }
    // More than 1 s of game clock since the component started.
    bool isAudioAvailable() const;

    void onStart() override;
    void describe(Fields& f) override;

private:
    bool AudioOn = true;
    float LevelStartTime = 0;

    void playIfAllowed(GameObject* soundObject);
    static AudioSource* sourceOf(GameObject* soundObject);
};

} // namespace isles
