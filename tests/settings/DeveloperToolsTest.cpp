/*
 * Checks the frame rate readout with its chart, the target rate setting and the quality readout.
 * Frames of a chosen real length are fed in; at the end of each half second of game time the rate
 * becomes a text and the newest chart column, and older values move one column on. Settings are
 * changed through named operations with text arguments, as the buttons do, and read back from the
 * quality service.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hud/CaptionsOperator.h"
#include "hud/CaptionsSpawner.h"
#include "platform/log/Log.h"
#include "platform/quality/QualitySettings.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIRect.h"
#include "settings/Framerate.h"
#include "settings/Quality.h"

using namespace isles;

namespace {

// The developer panel: the rate readout with a chart of four columns, a caption pool of one, and the
// quality readout.
struct DeveloperPanel {
    LogCapture log;
    // Declared before the scene, which keeps a pointer to it and must be destroyed first.
    QualitySettings quality;
    Scene scene{"test", Services{.quality = &quality}};
    Framerate* framerate = nullptr;
    RichTextLabel* rateText = nullptr;
    RichTextLabel* caption = nullptr;

    explicit DeveloperPanel(int columns = 4) {
        quality.setScreenResolution({540, 1170, 60});
        scene.beginCreation();
        GameObject* panel = scene.createObject("Panel");
        rateText = scene.createObject("Rate", panel)->addComponent<RichTextLabel>();
        GameObject* chart = scene.createObject("Chart", panel);
        for (int i = 0; i < columns; ++i) scene.createObject("Column", chart)->addComponent<UIRect>();
        // A caption needs the whole set made here: the spawner, its pool, the canvas and a pooled
        // object with rect, operator and label. With a pool of one, the announcement can be read
        // from a known label.
        auto* spawner = scene.createObject("Captions")->addComponent<CaptionsSpawner>();
        spawner->captionsPool = scene.createObject("Pool", &spawner->gameObject());
        spawner->canvas = panel;
        GameObject* c = scene.createObject("Caption", spawner->captionsPool);
        c->addComponent<UIRect>();
        c->addComponent<CaptionsOperator>();
        caption = c->addComponent<RichTextLabel>();
        framerate = panel->addComponent<Framerate>();
        framerate->_guiText = rateText;
        framerate->chartPoints = chart;
        framerate->captionsSpawner = spawner;
        scene.endCreation();
    }
    // n frames of `seconds` real seconds each.
    void frames(int n, float seconds) {
        for (int i = 0; i < n; ++i) runFrame(scene, seconds);
    }
    // The rate is stored as the column's vertical position, with the newest in column 0.
    std::vector<float> heights() const {
        std::vector<float> h;
        for (UIRect* r : framerate->chartPointsRT) h.push_back(r->anchoredPosition.y);
        return h;
    }
};

} // namespace

TEST(Framerate, ASteadyRateReadsBackAndChartsNewestFirstOneColumnPerWindow) {
    DeveloperPanel d;
    d.frames(1, 1.0f / 60);
    EXPECT_EQ(d.quality.vSyncCount(), 0);  // vertical sync off
    ASSERT_EQ(d.framerate->chartPointsRT.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.framerate->chartPointsRT[std::size_t(i)]->anchoredPosition.x, 5.0f * float(i));

    // Together with the first frame this makes 30 frames of 1/60, exactly one window.
    d.frames(29, 1.0f / 60);  // half a second at 60 frames per second
    EXPECT_EQ(d.rateText->text, "60");
    // The column takes the unrounded rate as its height without scaling, hence the exact
    // comparison; the text shows it as a whole number.
    EXPECT_EQ(d.heights()[0], d.framerate->_fps);
    EXPECT_NEAR(d.framerate->_fps, 60, 0.01f);
    d.frames(16, 1.0f / 30);  // the next half second at 30 (and a frame of the one after)
    EXPECT_EQ(d.rateText->text, "30");
    EXPECT_NEAR(d.heights()[0], 30, 0.01f);
    EXPECT_NEAR(d.heights()[1], 60, 0.01f);
    // Two windows are complete, so the third column has not been given a value.
    EXPECT_EQ(d.heights()[2], 0);
}

TEST(Framerate, TheWindowCountsGameSecondsShowsTheRealRateAndStandsStillAtTimeScaleZero) {
    DeveloperPanel d;
    d.scene.time().timeScale = 0.5f;
    // 31 frames of 1/60 at half speed make about 0.26 game seconds, short of the half second
    // window, so no text yet.
    d.frames(31, 1.0f / 60);  // half a real second: a quarter of a game second
    EXPECT_EQ(d.rateText->text, "");
    // 61 frames now make about 0.51 game seconds and close the window. A rate taken from scaled
    // time would read 120 here.
    d.frames(30, 1.0f / 60);
    EXPECT_EQ(d.rateText->text, "60");  // the real rate

    d.scene.time().timeScale = 0;
    d.frames(120, 1.0f / 60);
    EXPECT_EQ(d.rateText->text, "60");
    // At scale zero a frame lasts 0 game seconds, and dividing 0 by 0 would give a NaN that stays
    // in the sum for good.
    EXPECT_FALSE(std::isnan(d.framerate->_accum));
    d.scene.time().timeScale = 1;
    // These frames last 1.5 seconds, about three windows, so the last one shown holds nothing but
    // frames of 1/20.
    d.frames(30, 1.0f / 20);
    EXPECT_EQ(d.rateText->text, "20");  // the paused frames added nothing
}

TEST(Framerate, AChartWithoutColumnsIsLeftAloneWhileTheTextUpdates) {
    DeveloperPanel d(0);
    // One frame more than the window needs, so rounding in the sum cannot leave it open.
    d.frames(31, 1.0f / 60);
    EXPECT_EQ(d.rateText->text, "60");
    EXPECT_TRUE(d.framerate->chartValues.empty());
}

TEST(Framerate, SettingATargetRateLogsAnnouncesAndCapsIt) {
    DeveloperPanel d;
    d.frames(1, 1.0f / 60);
    // The argument arrives as text, as from a button, and is turned into a number before the call.
    // The effects are checked without another frame.
    EXPECT_TRUE(invokeOperation(*d.framerate, "SetupFramerate", "30"));
    EXPECT_TRUE(d.log.contains("SetupFramerate: 30 FPS |"));
    EXPECT_EQ(d.caption->text, "FPS: 30");
    EXPECT_EQ(d.quality.targetFrameRate(), 30);
    // A binding whose argument is no whole number changes nothing.
    invokeOperation(*d.framerate, "SetupFramerate", "fast");
    EXPECT_EQ(d.quality.targetFrameRate(), 30);
    // The refused call is reported with one error, and the valid call before it logged none.
    EXPECT_EQ(d.log.count(LogLevel::Error), 1);
}

TEST(Quality, TheReadoutShowsLevelResolutionAndRefreshRateAndFollowsTheButtons) {
    QualitySettings quality;
    quality.setScreenResolution({540, 1170, 60});
    Scene scene{"test", Services{.quality = &quality}};
    auto* label = scene.createObject("Readout")->addComponent<RichTextLabel>();
    label->text = "Quality";
    auto* readout = scene.createObject("Quality")->addComponent<Quality>();
    readout->qualityText = label;
    runFrame(scene, 1.0f / 60);
    EXPECT_EQ(label->text, "Quality: 2\nScreen Resolution: 540 x 1170 @ 60Hz\nRefresh Rate: 60");
    // The label is compared right after this call with no frame between, so the operation itself
    // has to rewrite the readout.
    EXPECT_TRUE(invokeOperation(*readout, "SetQuality", "0"));
    EXPECT_EQ(quality.qualityLevel(), 0);
    EXPECT_EQ(label->text, "Quality: 0\nScreen Resolution: 540 x 1170 @ 60Hz\nRefresh Rate: 60");
}
