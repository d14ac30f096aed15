#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PlayerWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "player/PlayerWalkingSounds.h"
#include "player/StompingParticle.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"

using namespace isles;
using namespace isles::test;

namespace {

constexpr float kStep = 0.125f;

struct FootstepsTest : ::testing::Test, PlayerWorld {
    std::map<std::string, AudioSource*> sources;
    PlayerWalkingSounds* steps = nullptr;
    ParticleEmitter* dust = nullptr;

    void SetUp() override {
        begin();
        GameObject* sounds = scene.createObject("Sounds");
        auto* manager = sounds->addComponent<SoundManager>();
        manager->audioSettings = sounds->addComponent<AudioSettings>();
        // "Step0" and "Step7" are there to catch a digit out of range.
        for (const char* name : {"Step0", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step7"})
            sources[name] = scene.createObject(name, sounds)->addComponent<AudioSource>();

        steps = player.object->addComponent<PlayerWalkingSounds>();
        steps->movePlayer = player.mover;
        steps->timeBetweenStepsSounds = 0.25f;
        dust = scene.createObject("Dust", player.object)->addComponent<ParticleEmitter>();
        dust->emissionRate = 12;
        auto* stomping = player.object->addComponent<StompingParticle>();
        stomping->stompingParticle = dust;
        stomping->movePlayer = player.mover;
        end();
        frames(1, kStep);
    }
    int played() const {
        int n = 0;
        for (const auto& [name, s] : sources) n += s->playCount();
        return n;
    }
};

TEST_F(FootstepsTest, StepsAndDustFollowTheMovingFlag) {
    // Frames of 0.125 s keep every game time exact, so the strict "later than" shows.
    frames(8, kStep);
    EXPECT_EQ(played(), 0);
    EXPECT_EQ(dust->currentEmissionRate(), 0.0f);

    down({512, 300});
    frames(1, kStep);
    move({512, 428});
    frames(1, kStep);  // the strength is seen; the body is driven from the next physics step
    EXPECT_EQ(played(), 0);
    frames(1, kStep);
    EXPECT_TRUE(player.mover->isMoving);
    EXPECT_EQ(played(), 1);  // the first step plays at once
    EXPECT_EQ(steps->TimeToStepSound, scene.time().time + 0.25f);
    EXPECT_EQ(dust->currentEmissionRate(), 12.0f);

    // 0.25 s later is not later than the next step time: steps come every third frame.
    frames(2, kStep);
    EXPECT_EQ(played(), 1);
    frames(1, kStep);
    EXPECT_EQ(played(), 2);
    frames(27, kStep);
    EXPECT_EQ(played(), 11);
    EXPECT_EQ(sources["Step0"]->playCount() + sources["Step7"]->playCount(), 0);
    frames(300, kStep);
    for (int n = 1; n <= 6; ++n) EXPECT_GT(sources["Step" + std::to_string(n)]->playCount(), 0) << n;

    up();
    frames(2, kStep);
    EXPECT_FALSE(player.mover->isMoving);
    EXPECT_EQ(dust->currentEmissionRate(), 0.0f);
    const int before = played();
    frames(30, kStep);
    EXPECT_EQ(played(), before);
}

} // namespace
