#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UICanvasScaler.h"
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

// A canvas scaler on the root keeps every rectangle's share of the screen width, whatever the
// phone: a bar across the top takes the same part of a 390, a 540 and a 1080 pixel wide screen, its
// text grows with it, and a tall screen gets more room below rather than bigger pictures.
TEST(UIScale, ACanvasScalerKeepsTheShareOfTheScreenWidth) {
    Scene scene;
    GameObject* hud = scene.createObject("HUD");
    auto* root = hud->addComponent<UIRect>();
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->sizeDelta = {0, 0};
    auto* scaler = hud->addComponent<UICanvasScaler>();
    scaler->referenceResolution = {540, 1170};
    GameObject* bar = scene.createObject("Bar", hud);
    auto* b = bar->addComponent<UIRect>();
    b->anchorMin = b->anchorMax = {0.5f, 1};
    b->anchoredPosition = {0, -100};
    b->sizeDelta = {300, 44};

    struct Case { glm::vec2 screen; float scale; };
    for (const Case& c : {Case{{540, 1170}, 1.0f}, Case{{1080, 2340}, 2.0f}, Case{{390, 844}, 390.0f / 540.0f},
                          Case{{1080, 2400}, 2.0f}}) {
        const ScreenRect r = screenRectOf(*b, c.screen);
        EXPECT_NEAR(r.size.x / c.screen.x, 300.0f / 540.0f, 1e-4f) << c.screen.x;
        EXPECT_NEAR(r.size.y, 44 * c.scale, 1e-3f) << c.screen.x;
        // Anchored to the top: 100 reference units below it, whatever the height.
        EXPECT_NEAR(c.screen.y - (r.min.y + r.size.y / 2), 100 * c.scale, 1e-3f) << c.screen.x;
        EXPECT_NEAR(screenScaleOf(*b, c.screen).y, c.scale, 1e-5f);
        // Placing through the scaled canvas lands where asked (a finger on the joystick).
        setScreenPosition(*b, c.screen * 0.25f, c.screen);
        EXPECT_NEAR(glm::distance(screenPositionOf(*b, c.screen), c.screen * 0.25f), 0.0f, 1e-3f);
        b->anchoredPosition = {0, -100};
    }
    // Matching the height instead follows the height ratio.
    scaler->matchWidthOrHeight = 1;
    EXPECT_NEAR(screenScaleOf(*b, {1080, 1170}).y, 1.0f, 1e-5f);
    scaler->setEnabled(false);
    EXPECT_EQ(screenScaleOf(*b, {1080, 2340}), glm::vec2(1, 1));
}
