// A windowed session recorded with --record replays headless to the same state report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Run.h"
#include "platform/window/VirtualDisplay.h"

namespace {

using e2e::readJson;
using e2e::runGame;
using e2e::TempDir;
using e2e::writeFile;

// The report without what depends on the wall clock.
nlohmann::json withoutClock(nlohmann::json r) {
    r.erase("wallTime");
    r.erase("realTimeRatio");
    return r;
}

TEST(RecordReplay, AWindowedSessionReplaysHeadlessToTheSameReport) {
    isles::VirtualDisplay display;
    std::string error;
    if (!display.ensure(&error)) GTEST_SKIP() << "no display and no Xvfb: " << error;
    TempDir dir;
    // The finger: a drag north, a turn west, a release, a second drag, and the key that does nothing.
    writeFile(dir.file("finger.txt"), "0.5 down 270 300\n0.6 move 270 560\n2.5 move 60 430\n4 up\n"
                                      "4.5 down 300 300\n4.6 move 480 200\n6.5 up\n7 key x\n");
    const auto window = runGame({"--frames", "480", "--size", "360x780", "--seed", "42", "--save", dir.file("w.sqlite"),
                                 "--analytics", "off", "--input-script", dir.file("finger.txt"), "--record",
                                 dir.file("rec.txt"), "--report", dir.file("w.json")});
    ASSERT_EQ(window.exitCode, 0) << window.output;

    std::ifstream in(dir.file("rec.txt"));
    std::stringstream text;
    text << in.rdbuf();
    // The recording says how to replay it.
    EXPECT_NE(text.str().find("--headless --seed 42 --size 360x780 --frame-time"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("replay with --frames 480"), std::string::npos) << text.str();

    const auto replay = runGame({"--headless", "--frames", "480", "--size", "360x780", "--seed", "42", "--save",
                                 dir.file("h.sqlite"), "--analytics", "off", "--input-script", dir.file("rec.txt"),
                                 "--report", dir.file("h.json")});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    const auto w = withoutClock(readJson(dir.file("w.json")));
    const auto h = withoutClock(readJson(dir.file("h.json")));
    // The drags moved the player, so the comparison is not between two players standing still.
    const auto still = runGame({"--headless", "--frames", "1", "--size", "360x780", "--save", ":memory:", "--analytics",
                                "off", "--report", dir.file("still.json")});
    ASSERT_EQ(still.exitCode, 0) << still.output;
    ASSERT_NE(w["player"]["position"], readJson(dir.file("still.json"))["player"]["position"]);
    EXPECT_EQ(w, h) << "window: " << w.dump() << "\nreplay: " << h.dump();
}

} // namespace
