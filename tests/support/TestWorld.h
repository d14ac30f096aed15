#pragma once
// The set-up every world fixture of the game's tests shares: a scene wired to an in-memory
// preferences store, the silent audio backend (it counts what played), haptics that log their
// pulses, scripted input on a screen of the given size and a seeded random source; the log is
// captured (and kept off the terminal). The folder fixtures (EconomyWorld, PickupsWorld, ...)
// extend it with the objects their tests need.
//
//     struct ShopWorld : test::TestWorld {
//         ShopWorld() : TestWorld({.screen = {1000, 1000}}) {}
//     };
//     ShopWorld w;
//     w.begin();            // objects made from here come alive together at end()
//     ...                   // scene.createObject(...), addComponent<...>()
//     w.end();
//     w.frame();            // one frame of kFrame seconds; w.frame(30), w.seconds(1.5f)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

namespace isles::test {

inline constexpr float kFrame = 1.0f / 60;

struct TestWorldSetup {
    glm::ivec2 screen{540, 1170};
    std::uint64_t seed = 7;
    // Another world's store, so a second world plays on after a restart with the first one's save.
    MemoryPrefsStore* store = nullptr;
};

struct TestWorld {
    using Setup = TestWorldSetup;

    LogCapture log;
    MemoryPrefsStore ownPrefs;
    MemoryPrefsStore& prefs;
    SilentAudioBackend audio;
    LogHaptics haptics;
    ScriptedInputBackend inputBackend;
    Input input;
    Random random;
    Scene scene;

    explicit TestWorld(const Setup& setup = {})
        : prefs(setup.store ? *setup.store : ownPrefs),
          input(inputBackend, setup.screen),
          random(setup.seed),
          scene("test", Services{.prefs = &prefs, .input = &input, .random = &random, .audio = &audio,
                                 .haptics = &haptics}) {}
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void begin() { scene.beginCreation(); }
    void end() { scene.endCreation(); }
    // n frames of kFrame seconds each.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    void frames(int n) { frame(n); }
    // The frames of about s seconds of game time.
    void seconds(float s) { frame(int(s / kFrame + 0.5f)); }

    // A sound object whose clip is named after it, so the backend counts its plays by that name.
    AudioSource* sound(const std::string& name, GameObject* parent = nullptr) {
        auto* source = scene.createObject(name, parent)->addComponent<AudioSource>();
        source->setClip(std::make_shared<const AudioClip>(name, std::vector<float>(2, 0.0f)));
        return source;
    }
};

} // namespace isles::test
