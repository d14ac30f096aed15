// The operations scene data binds by name, through both kinds of binding: a button (with its
// argument) and an animation event (on the animator's object or a parent).
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "pickups/ResourceOperator.h"
#include "platform/animator/Animator.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/UIButton.h"
#include "progression/UnlockPermission.h"
#include "view/CameraFollowsPlayer.h"

using namespace isles;

namespace {

struct BindingWorld {
    LogCapture log;
    MemoryPrefsStore prefs;
    ComponentRegistry registry;
    Scene scene{"bindings", Services{.prefs = &prefs}};
    BindingWorld() { registerGameComponents(registry); }

    // An object with the component `type` and a button bound to `operation` on it. The component's
    // object is switched off, so its own hooks (which want their scene references) never run.
    std::pair<Component*, UIButton*> bound(const char* type, const char* operation, const char* argument = "") {
        scene.beginCreation();
        GameObject* o = scene.createObject(type);
        o->setActive(false);
        Component* c = registry.create(type, *o);
        auto* button = scene.createObject(std::string(type) + "Button")->addComponent<UIButton>();
        button->target = c;
        button->operation = operation;
        button->argument = argument;
        scene.endCreation();
        return {c, button};
    }
    void frame() { runFrame(scene, 1.0f / 60.0f); }
};

} // namespace

// Every operation the game's scene data may bind is there for a button: none logs "has no
// operation" when its button starts.
TEST(Bindings, EveryBindableOperationIsFoundByItsButton) {
    const struct {
        const char* type;
        const char* operation;
    } cases[] = {
        {"ShowTool", "DisableAllToolModels"},
        {"ShowTool", "EnableToolModel"},
        {"ResourceOperator", "ActivateThisResource"},
        {"CameraFollowsPlayer", "ChangeMode"},
        {"LevelLock", "UnlockCheck"},
        {"UnlockPermission", "UnlockPermissionCheck"},
        {"GoldPlating", "MakeItGold"},
        {"EnviroOperator", "UpdateEnviro"},
        {"SoundManager_Kestrel", "SoundClick"},
        {"SoundManager_Kestrel", "SoundVictorySegmentHighlight"},
        {"SoundManager_Kestrel", "SoundVictoryFanfare"},
        {"SoundManager_Kestrel", "UpdateAudioStatus"},
        {"SoundManager", "PlaySound"},
        {"VibrationsOperator", "Vibrate"},
        {"CustomLogEventManager", "LogIslandUnlockedEvent"},
        {"CorvidInit", "CorvidEndLevelEvent"},
    };
    for (const auto& c : cases) {
        BindingWorld w;
        auto [component, button] = w.bound(c.type, c.operation);
        ASSERT_NE(component, nullptr) << c.type;
        w.frame();
        EXPECT_FALSE(w.log.contains("has no operation")) << c.type << "." << c.operation;
    }
}

// A press runs the operation, with the binding's argument where the operation takes one.
TEST(Bindings, AButtonPressRunsTheOperationWithItsArgument) {
    BindingWorld w;
    auto [camera, modeButton] = w.bound("CameraFollowsPlayer", "ChangeMode", "2");
    auto [permission, checkButton] = w.bound("UnlockPermission", "UnlockPermissionCheck");
    GameObject* required = w.scene.createObject("Required");
    static_cast<UnlockPermission*>(permission)->requiredObject = required;
    w.frame();

    modeButton->Press();
    EXPECT_EQ(static_cast<CameraFollowsPlayer*>(camera)->mode, 2);
    checkButton->Press();
    EXPECT_TRUE(permission->gameObject().activeSelf());
}

// An animation event calls the operation of that name on the animator's object and on its parents.
TEST(Bindings, AnAnimationEventRunsTheOperationOfItsName) {
    BindingWorld w;
    w.scene.beginCreation();
    GameObject* piece = w.scene.createObject("Piece");
    auto* resource = piece->addComponent<ResourceOperator>();
    GameObject* rig = w.scene.createObject("Rig", piece);
    w.registry.create("CorvidInit", *rig->parent());
    auto* animator = rig->addComponent<Animator>();
    AnimatorState idle;
    idle.name = "Idle";
    idle.events = {{0.0f, "ActivateThisResource"}, {0.0f, "CorvidEndLevelEvent"}, {0.0f, "NoSuchOperation"}};
    animator->states = {idle};
    w.scene.endCreation();
    ASSERT_FALSE(resource->activated);
    w.frame();
    EXPECT_TRUE(resource->activated);
    EXPECT_TRUE(w.log.contains("CORVID Level_End"));
}
