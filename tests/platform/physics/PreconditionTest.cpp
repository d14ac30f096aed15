// Bodies are not added or removed inside step(): a log sink the step calls cannot do it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/log/Log.h"
#include "platform/log/Precondition.h"
#include "platform/physics/PhysicsWorld.h"

using namespace isles;

TEST(PhysicsWorldPreconditions, BodiesAddedOrRemovedInsideStepAreRefused) {
    setPreconditionsStop(false);
    PhysicsWorld world;
    const BodyId kept = world.addBody(BodyDesc{});
    BodyId addedInside{};
    {
        LogCapture log;
        // The step reports a bad time step through the log; the sink reacts from inside step().
        const int sink = Log::get().addSink([&](const LogLine& line) {
            if (line.text.find("time step is not finite") == std::string::npos) return;
            addedInside = world.addBody(BodyDesc{});
            world.removeBody(kept);
        });
        world.step(std::numeric_limits<float>::quiet_NaN());
        Log::get().removeSink(sink);
        EXPECT_TRUE(log.contains("call refused: PhysicsWorld::addBody outside step()"));
        EXPECT_TRUE(log.contains("call refused: PhysicsWorld::removeBody outside step()"));
    }
    setPreconditionsStop(true);
    EXPECT_FALSE(world.contains(addedInside));
    EXPECT_TRUE(world.contains(kept));
    EXPECT_TRUE(world.contains(world.addBody(BodyDesc{})));  // outside step() all is well again
}
