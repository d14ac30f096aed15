/*
 * Checks the two haptics back ends against what they leave behind: log lines and counters for
 * LogHaptics, and rumble calls for DeviceHaptics. The log tests capture lines in a LogCapture
 * declared before the haptics object. The controller test attaches a virtual SDL pad whose rumble
 * callback records each request, so it needs the game controller subsystem started first.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/haptics/DeviceHaptics.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/log/Log.h"

namespace isles {
namespace {

TEST(LogHaptics, WritesOneLinePerPulseAndCountsThem) {
    LogCapture log;
    LogHaptics haptics;
    haptics.light();
    haptics.medium();
    haptics.light();

    EXPECT_EQ(haptics.lightCount(), 2);
    EXPECT_EQ(haptics.mediumCount(), 1);
    EXPECT_EQ(haptics.pulseCount(), 3);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "haptic light");
    EXPECT_EQ(log.lines()[1].text, "haptic medium");
    EXPECT_EQ(log.lines()[2].text, "haptic light");
    EXPECT_EQ(log.count(LogLevel::Info), 3);
}

TEST(DeviceHaptics, WithoutAControllerPulsesDoNothing) {
    LogCapture log;
    DeviceHaptics haptics;
    EXPECT_FALSE(haptics.hasController());
    haptics.light();
    haptics.medium();
    EXPECT_FALSE(log.contains("haptic"));
}

struct Rumble {
    Uint16 low, high;
};

int SDLCALL recordRumble(void* user, Uint16 low, Uint16 high) {
    // The cast is unchecked, so pad.userdata must point to a std::vector<Rumble> that outlives the
    // pad.
    static_cast<std::vector<Rumble>*>(user)->push_back({low, high});
    return 0;
}

TEST(DeviceHaptics, RumblesAConnectedControllerHarderForAMediumPulse) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    std::vector<Rumble> rumbles;
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "test pad";
    pad.userdata = &rumbles;
    pad.Rumble = &recordRumble;
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    {
        // The inner block destroys the haptics object while the pad is still attached and the
        // subsystem still runs.
        DeviceHaptics haptics;
        ASSERT_TRUE(haptics.hasController());
        haptics.light();
        haptics.medium();
    }
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);

    // Closing the controller may add a final stop (0, 0); the pulses come first.
    ASSERT_GE(rumbles.size(), 2u);
    // Only the high motor must run for a light pulse; low may be 0, since the medium pulse just
    // has to exceed it.
    EXPECT_GT(rumbles[0].high, 0);
    EXPECT_GT(rumbles[1].low, rumbles[0].low);
    EXPECT_GT(rumbles[1].high, rumbles[0].high);
}

} // namespace
} // namespace isles
