#pragma once
// One running game: the platform facilities, the asset library and the current scene, with scene
// reload by name. The window loop and the headless runner both drive it one frame at a time.
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Timeline.h"
#include "app/UnlockLog.h"
#include "platform/audio/AudioBackend.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/quality/QualitySettings.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/ModelCatalog.h"

namespace isles {

class AnalyticsClient;
class Autopilot;
class GuidedAutopilot;
class InputBackend;
class RecordingInputBackend;

class Game {
public:
    explicit Game(const Options& options);
    ~Game();

    // The sound and haptics of a game with a screen (Backends.h); a headless game, or one given
    // none, hears nothing but counts what played and logs its haptic pulses.
    struct DeviceOutputs {
        std::unique_ptr<AudioBackend> audio;
        std::unique_ptr<Haptics> haptics;
    };

    // Opens the save and loads the first scene; on failure prints what and where and returns the
    // process exit code (non-zero); 0 when ready.
    int start(InputBackend* windowInput = nullptr, DeviceOutputs devices = {});

    // Runs one frame of `delta` unscaled seconds, then performs a scene change the game asked for.
    // False when a scene change failed to load (already reported).
    bool frame(float delta);

    Scene& scene() { return *scene_; }
    const Options& options() const { return options_; }
    PrefsStore& prefs() { return *prefs_; }
    Input& input() { return *input_; }
    ScriptedInputBackend* scriptedInput() { return scripted_.get(); }
    AudioBackend* audio() { return audio_.get(); }
    Autopilot* autopilot() { return autopilot_.get(); }
    GuidedAutopilot* guidedAutopilot() { return guided_.get(); }
    QualitySettings& quality() { return quality_; }
    const ModelCatalog& models() const { return models_; }
    const std::string& savePath() const { return savePath_; }
    long framesRun() const { return frames_; }
    unsigned long long seed() const { return seed_; }
    // With --record: appends the way to replay the session headless to the recording (at exit).
    void finishRecording();
    const UnlockLog& unlocks() const { return unlocks_; }

private:
    Options options_;
    ComponentRegistry registry_;
    ModelCatalog models_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<ScriptedInputBackend> scripted_;
    std::unique_ptr<RecordingInputBackend> recorder_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<GuidedAutopilot> guided_;
    std::unique_ptr<AnalyticsClient> analytics_;
    Random random_;
    QualitySettings quality_;
    std::unique_ptr<Scene> scene_;
    unsigned long long seed_ = 0;
    std::string scenePath_;
    std::string savePath_;
    long frames_ = 0;
    UnlockLog unlocks_;
    Timeline timeline_;

    Services services();
    bool loadScene(const std::string& path);
};

} // namespace isles
