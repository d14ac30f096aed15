// The game draws from its own model catalog: every model the default world names is registered,
// and a headless run makes no scene renderer at all.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Options.h"
#include "platform/log/Log.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ModelCatalog.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {
namespace {

TEST(GameModels, EveryModelOfTheDefaultWorldIsInTheCatalogAndHeadlessDrawsNothing) {
    LogCapture quiet;
    Options o;
    o.headless = true;
    o.save = ":memory:";
    Game game(o);
    ASSERT_EQ(game.start(), 0);
    game.frame(1 / 60.0f);
    const auto renderers = game.scene().findAll<MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (const MeshRenderer* r : renderers)
        EXPECT_NE(game.models().find(r->model), nullptr) << r->gameObject().name() << ": " << r->model;
    EXPECT_NE(game.models().find("character")->rig, nullptr); // the player is posed
    EXPECT_EQ(game.scene().findSystem<SceneRenderer>(), nullptr);
}

} // namespace
} // namespace isles
