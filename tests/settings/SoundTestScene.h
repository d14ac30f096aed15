#pragma once
// A scene with the silent audio backend, counting haptics and a memory store, and helpers that
// build sound objects whose clips are named after them (so the backend counts plays by that name).
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/scene/Scene.h"

namespace isles::test {

struct SoundTestScene {
    LogCapture log;
    MemoryPrefsStore prefs;
    SilentAudioBackend audio;
    LogHaptics haptics;
    Scene scene{"test", Services{.prefs = &prefs, .audio = &audio, .haptics = &haptics}};

    AudioSource* sound(const std::string& name, GameObject* parent) {
        auto* source = scene.createObject(name, parent)->addComponent<AudioSource>();
        source->setClip(std::make_shared<const AudioClip>(name, std::vector<float>(2, 0.0f)));
        return source;
    }
};

} // namespace isles::test
