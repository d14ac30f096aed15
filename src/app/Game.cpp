/*
 * Sets up and drives one play session. start() opens the save store, then builds analytics, random
 * seeds, input, sound, haptics and assets, and loads the first scene last, because the scene
 * borrows them all through the pointers services() hands out. After start() returns 0, each
 * frame() lets a pilot push its input, runs the scene and then carries out any scene change asked
 * for. frame() uses the scene unchecked, so it must not run after a failed start.
 */
#include "app/Game.h"

#include "platform/input/RecordingInputBackend.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/Autopilot.h"
#include "app/GuidedAutopilot.h"
#include "app/GameComponents.h"
#include "app/GameModels.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/data/SceneLoader.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "platform/runtime/Frame.h"

namespace isles {

namespace fs = std::filesystem;

Game::Game(const Options& options) : options_(options) {
    registerGameComponents(registry_);
    registerGameModels(models_);
}

Game::~Game() {
    scene_.reset();  // components may still reach the facilities while they go
}

// The pointers are borrowed and Game stays the owner. A facility not built yet goes out as null,
// so call this only once start() has made them.
Services Game::services() {
    Services s;
    s.prefs = prefs_.get();
    s.input = input_.get();
    s.random = &random_;
    s.assets = assets_.get();
    s.audio = audio_.get();
    s.haptics = haptics_.get();
    s.quality = &quality_;
    s.analytics = analytics_.get();
    s.models = &models_;
    return s;
}

// Returns 0 on success, 1 when the save, timeline or scene fails, and 2 when the input script or
// the recording fails.
int Game::start(InputBackend* windowInput, DeviceOutputs devices) {
    savePath_ = options_.save.empty() ? defaultSavePath() : options_.save;
    PrefsOpenResult opened = openPrefsStore(savePath_);
    if (!opened) {
        std::fprintf(stderr, "isles: %s\n", opened.error.c_str());
        return 1;
    }
    prefs_ = std::move(opened.store);

    // Analytics events go to analytics.jsonl beside the save; off, or with a save that is not kept,
    // the client is there but writes nothing.
    const bool collect = options_.analytics && savePath_ != ":memory:";
    analytics_ = std::make_unique<AnalyticsClient>(collect ? AnalyticsClient::pathBesideSave(savePath_) : std::string());

    // A given seed wins, even 0. Without one, headless runs use 1 so they repeat, and windowed
    // runs take the clock.
    const unsigned long long seed = options_.seed ? *options_.seed : options_.headless ? 1ull : (unsigned long long)std::time(nullptr);
    seed_ = seed;
    random_.seed(seed);
    Random::get().seed(seed);

    // An input script or the autopilot steers through the scripted backend, in a window as well as
    // headless.
    if (!windowInput || options_.autoplay || !options_.inputScript.empty()) {
        scripted_ = std::make_unique<ScriptedInputBackend>();
        if (!options_.inputScript.empty()) {
            const std::string err = scripted_->loadFile(options_.inputScript);
            if (!err.empty()) {
                std::fprintf(stderr, "isles: %s\n", err.c_str());
                return 2;
            }
        }
        windowInput = scripted_.get();
        // The guided pilot wins when both options are set, so at most one pilot pushes events.
        if (options_.autoplayGuided) guided_ = std::make_unique<GuidedAutopilot>(*scripted_);
        else if (options_.autoplay) autopilot_ = std::make_unique<Autopilot>(*scripted_);
    }
    if (!options_.record.empty()) {
        // Wraps whichever source was chosen above, so scripted and autopilot input is recorded
        // too.
        recorder_ = std::make_unique<RecordingInputBackend>(*windowInput);
        char header[400];
        // Nine significant digits bring a float back exactly: a frame time of 1/60 is written as
        // 0.0166666675.
        std::snprintf(header, sizeof header,
                      "# Input of an isles session, recorded with --record. Replay it headless with\n"
                      "#   ./play --headless --seed %llu --size %dx%d --frame-time %.9g --input-script FILE\n"
                      "# and the --frames or --game-seconds the last line gives.\n",
                      seed, options_.width, options_.height, double(options_.frameTime));
        if (const std::string err = recorder_->open(options_.record, header); !err.empty()) {
            std::fprintf(stderr, "isles: %s\n", err.c_str());
            return 2;
        }
        windowInput = recorder_.get();
    }
    input_ = std::make_unique<Input>(*windowInput, glm::ivec2(options_.width, options_.height));

    // Headless runs hear nothing but count what played; haptic pulses are logged there.
    if (options_.headless || !devices.audio) audio_ = std::make_unique<SilentAudioBackend>();
    else audio_ = std::move(devices.audio);
    if (options_.headless || !devices.haptics) haptics_ = std::make_unique<LogHaptics>();
    else haptics_ = std::move(devices.haptics);

    if (!options_.timeline.empty()) {
        if (const std::string err = timeline_.open(options_.timeline); !err.empty()) {
            std::fprintf(stderr, "isles: %s\n", err.c_str());
            return 1;
        }
    }

    assets_ = std::make_unique<AssetLibrary>(ISLES_ASSETS_DIR, registry_);
    if (!loadScene(options_.scene)) return 1;
    return 0;
}

bool Game::loadScene(const std::string& path) {
    const std::string name = fs::path(path).stem().string();
    // The old scene is destroyed before the new one is built, so after a failed load there is no
    // earlier scene to return to.
    scene_.reset();
    scene_ = std::make_unique<Scene>(name, services());
    // The qualifier is needed because this method's own name hides the free function.
    const LoadResult r = isles::loadScene(*scene_, *assets_, path);
    if (!r.ok()) {
        std::fprintf(stderr, "isles: the scene could not be loaded:\n%s", r.message().c_str());
        return false;
    }
    scenePath_ = path;
    return true;
}

// Call it after the last frame, since it writes the frame count reached so far; without a recorder
// it does nothing.
void Game::finishRecording() {
    if (!recorder_) return;
    char line[400];
    std::snprintf(line, sizeof line, "# ended after %ld frames (%.9g game seconds): replay with --frames %ld\n", frames_,
                  scene_ ? double(scene_->time().time) : 0.0, frames_);
    recorder_->comment(line);
}

bool Game::frame(float delta) {
    if (autopilot_) autopilot_->beforeFrame(*scene_);
    if (guided_) guided_->beforeFrame(*scene_);
    runFrame(*scene_, delta);
    ++frames_;
    unlocks_.afterFrame(*scene_);
    timeline_.afterFrame(*this);
    // A scene change waits until the frame is over, because loading destroys the scene whose
    // components asked for it.
    if (!scene_->pendingLoad().empty()) {
        const std::string wanted = scene_->pendingLoad();
        // A scene that asks for its own name restarts from the path it was loaded from, which may
        // lie outside scenes/. Another name, say "Cave", becomes "scenes/Cave.json".
        const std::string path = wanted == scene_->name() ? scenePath_ : "scenes/" + wanted + ".json";
        if (!loadScene(path)) return false;
    }
    return true;
}

} // namespace isles
