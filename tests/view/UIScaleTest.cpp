#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIRect.h"

using namespace isles;

// A local scale scales the rect about its pivot and takes its children with it (a bump, a caption
// growing in, a refill indicator hidden at scale 0).
TEST(UIScale, ScaleShrinksTheRectAboutItsPivotAndItsChildren) {
    Scene scene;
    GameObject* panel = scene.createObject("Panel");
    auto* p = panel->addComponent<UIRect>();
    p->anchoredPosition = {0, 0};  // centred on a 1000 x 1000 screen
    p->sizeDelta = {200, 100};
    GameObject* icon = scene.createObject("Icon", panel);
    auto* c = icon->addComponent<UIRect>();
    c->anchorMin = c->anchorMax = {1, 1};  // the panel's top-right corner
    c->anchoredPosition = {-20, -20};
    c->sizeDelta = {40, 40};
    const glm::vec2 screen{1000, 1000};

    ScreenRect r = screenRectOf(*c, screen);
    EXPECT_EQ(r.min, glm::vec2(560, 510));
    EXPECT_EQ(r.size, glm::vec2(40, 40));

    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    r = screenRectOf(*p, screen);
    EXPECT_EQ(r.min, glm::vec2(450, 475));
    EXPECT_EQ(r.size, glm::vec2(100, 50));
    r = screenRectOf(*c, screen);
    EXPECT_EQ(r.min, glm::vec2(530, 505));
    EXPECT_EQ(r.size, glm::vec2(20, 20));
    EXPECT_EQ(screenScaleOf(*c, screen), glm::vec2(0.5f, 0.5f));

    panel->transform().setLocalScale({0, 0, 1});
    EXPECT_EQ(screenRectOf(*c, screen).size, glm::vec2(0, 0));

    // Placing a child on a point works through the parent's scale.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    setScreenPosition(*c, {600, 600}, screen);
    EXPECT_EQ(screenPositionOf(*c, screen), glm::vec2(600, 600));
}
