/*
 * Checks that loading a scene by name replaces the running one, and that command-line options
 * parse or fail with the right message. The first test plays a headless game on an in-memory save,
 * stores some Wood, reloads and looks for it in the new scene. The second needs no game.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Options.h"
#include "core/ObjectsManager.h"
#include "economy/HeldResources.h"
#include "platform/log/Log.h"

using namespace isles;

namespace {
// The save lives in memory, so it lasts across a reload within one Game and leaves nothing on
// disk.
Options headless() {
    Options o;
    o.headless = true;
    o.save = ":memory:";
    return o;
}
} // namespace

TEST(Game, ReloadByNameBuildsAFreshSceneAndStaticsFollowIt) {
    LogCapture quiet;
    Game game(headless());
    ASSERT_EQ(game.start(), 0);
    game.frame(1 / 60.0f);
    Scene* first = &game.scene();
    // Copied now, because first dangles once the reload has replaced the scene.
    const unsigned long firstSerial = first->serial();
    ASSERT_NE(ObjectsManager::instance, nullptr);
    ASSERT_EQ(ObjectsManager::instance->scene().serial(), firstSerial);

    HeldResources* player = first->findFirst<HeldResources>();
    ASSERT_NE(player, nullptr);
    player->AddResource("Wood", 4);  // saved at once

    first->requestLoad("Main");
    ASSERT_TRUE(game.frame(1 / 60.0f));
    // Told apart by serial number: the new scene may well live where the old one did.
    EXPECT_NE(game.scene().serial(), firstSerial);
    EXPECT_EQ(ObjectsManager::instance->scene().serial(), game.scene().serial());
    EXPECT_EQ(ObjectsManager::instance, game.scene().findFirst<ObjectsManager>());
    game.frame(1 / 60.0f);
    EXPECT_EQ(game.scene().findFirst<HeldResources>()->GetResourceAmount("Wood"), 4);  // loaded again from the store
    // The reload's own frame does not count for the new scene, only the one after it.
    EXPECT_EQ(game.scene().time().frameCount, 1);
}

TEST(Options, ParsesEveryOptionAndRejectsBadValues) {
    const ParseResult ok = parseOptions({"--headless", "--frames", "10", "--seed", "7", "--watch", "A", "--watch", "B",
                                         "--size", "600x800", "--analytics", "off", "--save", ":memory:"});
    // Must stop here on an error: dereferencing an unset optional below would be undefined.
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(*ok.options.frames, 10);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.watch, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ok.options.width, 600);
    EXPECT_FALSE(ok.options.analytics);
    EXPECT_EQ(parseOptions({"--frames", "-1"}).error, "bad value \"-1\" for --frames: expected a whole number of frames, 0 or more");
    EXPECT_EQ(parseOptions({"--what"}).error, "unknown option \"--what\"");

    // Values that used to slip through.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--game-seconds", "0x10"}, "bad value \"0x10\" for --game-seconds: expected seconds, 0 or more"},
        {{"--frame-time", " 0.5"}, "bad value \" 0.5\" for --frame-time"},
        {{"--game-seconds", "infinity"}, "bad value \"infinity\""},
        {{"--input-script", ""}, "bad value \"\" for --input-script: expected the path of an input script file"},
        {{"--screenshot", ""}, "bad value \"\" for --screenshot"},
        {{"--headless", "--frames", "5", "--screenshot", "shot.png"}, "--screenshot needs a window"},
    };
    // rfind from position 0 finds only a match at the very start, so an expected text may be just
    // the beginning of the message.
    for (const auto& c : bad) EXPECT_EQ(parseOptions(c.args).error.rfind(c.error, 0), 0u) << parseOptions(c.args).error;
    // An exponent is accepted although hex is not: 1.5e1 is 15.
    EXPECT_EQ(*parseOptions({"--game-seconds", "1.5e1"}).options.gameSeconds, 15.0);
}
