/*
 * Checks that QualitySettings starts with usable defaults, keeps what its setters are given in
 * range, and reports only real changes to its listeners. Values go in through the setters and are
 * read back through the getters, while subscribed lambdas record what they are told. Each test
 * builds its own objects, so no state passes between tests.
 */
#include "platform/quality/QualitySettings.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

TEST(QualitySettings, StartsAtTheHighestNamedLevelWithPlatformDefaults) {
    QualitySettings q;
    EXPECT_EQ(q.qualityLevelNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(q.qualityLevel(), 2);
    EXPECT_EQ(q.qualityLevelName(), "High");
    EXPECT_EQ(q.vSyncCount(), 1);
    EXPECT_EQ(q.targetFrameRate(), -1);

    QualitySettings custom({"Fast", "Pretty"}, 0);
    EXPECT_EQ(custom.qualityLevelName(), "Fast");
    // An empty list of names still yields one level, and the requested 3 is clamped to its index
    // 0, so there is always a current level.
    QualitySettings none({}, 3);
    EXPECT_EQ(none.qualityLevelCount(), 1);
    EXPECT_EQ(none.qualityLevel(), 0);
}

TEST(QualitySettings, SettersKeepValuesInRange) {
    struct Case {
        int quality, qualityRead, vsync, vsyncRead, rate, rateRead;
    };
    // Each pair is the value set and the value read back. With three levels, 7 becomes 2 and -4
    // becomes 0; a vsync count of 3 becomes 2; a frame rate of 0 or -60 becomes -1.
    const Case cases[] = {
        {1, 1, 0, 0, 30, 30},   {0, 0, 2, 2, 120, 120},
        {7, 2, 3, 2, 0, -1},    {-4, 0, -1, 0, -1, -1},
        {2, 2, 1, 1, -60, -1},
    };
    for (const Case& c : cases) {
        QualitySettings q;
        q.setQualityLevel(c.quality);
        q.setVSyncCount(c.vsync);
        q.setTargetFrameRate(c.rate);
        EXPECT_EQ(q.qualityLevel(), c.qualityRead) << c.quality;
        EXPECT_EQ(q.vSyncCount(), c.vsyncRead) << c.vsync;
        EXPECT_EQ(q.targetFrameRate(), c.rateRead) << c.rate;
    }

    QualitySettings q;
    q.setScreenResolution({1920, 1080, 60});
    EXPECT_EQ(q.screenResolution(), (ScreenResolution{1920, 1080, 60}));
    EXPECT_EQ(q.refreshRate(), 60);
    // Each field is clamped by itself, so the valid height of 720 survives beside the two
    // negatives.
    q.setScreenResolution({-5, 720, -1});
    EXPECT_EQ(q.screenResolution(), (ScreenResolution{0, 720, 0}));
}

TEST(QualitySettings, ListenersHearEachRealChangeOnce) {
    QualitySettings q;
    std::vector<QualitySetting> heard;
    // Not a possible level, so it cannot be mistaken for one a listener saw.
    int seenLevel = -1;
    q.subscribe([&](const QualitySettings& s, QualitySetting what) {
        heard.push_back(what);
        seenLevel = s.qualityLevel();
    });

    q.setQualityLevel(0);
    q.setQualityLevel(0);  // no change
    q.setQualityLevel(-3); // clamps to 0: still no change
    q.setVSyncCount(0);
    q.setTargetFrameRate(30);
    q.setTargetFrameRate(30);
    q.setScreenResolution({640, 480, 60});
    q.setScreenResolution({640, 480, 60});
    // Only the refresh rate differs, and that is enough to count as a change.
    q.setScreenResolution({640, 480, 75});

    EXPECT_EQ(heard, (std::vector<QualitySetting>{QualitySetting::QualityLevel, QualitySetting::VSyncCount,
                                                  QualitySetting::TargetFrameRate, QualitySetting::Resolution,
                                                  QualitySetting::Resolution}));
    EXPECT_EQ(seenLevel, 0); // the new value is in place when listeners hear of it
}

TEST(QualitySettings, ListenerMayUnsubscribeItselfAndOthersWhileBeingTold) {
    QualitySettings q;
    int first = 0, second = 0, third = 0;
    // Declared before the lambdas, which capture them by reference, because an id is known only
    // once subscribe() has returned.
    int secondId = 0, thirdId = 0;
    int firstId = q.subscribe([&](const QualitySettings&, QualitySetting) {
        ++first;
        // Runs on both changes, so the second call passes an id that is already gone and must do
        // no harm.
        q.unsubscribe(thirdId);
    });
    secondId = q.subscribe([&](const QualitySettings&, QualitySetting) {
        ++second;
        q.unsubscribe(secondId);
    });
    thirdId = q.subscribe([&](const QualitySettings&, QualitySetting) { ++third; });

    // On the first change the first listener removes the third before its turn, and the second
    // removes itself. On the next change only the first is left, giving counts of 2, 1 and 0.
    q.setQualityLevel(0);
    q.setQualityLevel(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);

    q.unsubscribe(firstId);
    q.setQualityLevel(2);
    EXPECT_EQ(first, 2);
}

} // namespace
} // namespace isles
