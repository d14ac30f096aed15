// What makes the world move on screen, checked in the render world without GL: characters posed
// from their animator with the shown tool in the hand, world sprites and particles as camera-facing
// quads, and world-space labels sized by their object's scale.
#include <gtest/gtest.h>

#include <functional>

#include "platform/animator/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/CharacterRig.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "platform/ui/RichTextLabel.h"
#include "TestModels.h"

namespace isles {
namespace {

constexpr int kW = 200, kH = 400;

glm::vec3 origin(const glm::mat4& m) { return glm::vec3(m[3]); }
glm::vec3 at(const glm::mat4& m, const glm::vec3& local) { return glm::vec3(m * glm::vec4(local, 1.0f)); }

// Positive angles swing limbs forward (+Z), the lean tips the upper body forward, the bob lifts
// everything and breathing widens the chest.
TEST(CharacterRig, PoseMovesEachPartTheWayItsAngleSays) {
    const CharacterRig rig(test::boxFigure());
    CharacterRig::Frames rest, posed;
    glm::mat4 restTool, posedTool;
    rig.pose({}, rest, restTool);
    const glm::vec3 foot{0, -0.4f, 0}, hand{0, -0.46f, 0};
    struct Case {
        const char* what;
        std::function<void(AnimatorPose&)> set;
        CharacterPart part;
        glm::vec3 local;  // a point of the part, in its own frame
        glm::vec3 moved;  // which way it goes (unit axis)
    };
    const Case cases[] = {
        {"left leg forward", [](AnimatorPose& p) { p.leftLeg = 30; }, CharacterPart::LeftLeg, foot, {0, 0, 1}},
        {"right leg back", [](AnimatorPose& p) { p.rightLeg = -30; }, CharacterPart::RightLeg, foot, {0, 0, -1}},
        {"left arm forward", [](AnimatorPose& p) { p.leftArm = 40; }, CharacterPart::LeftArm, hand, {0, 0, 1}},
        {"right arm raised back", [](AnimatorPose& p) { p.rightArm = -120; }, CharacterPart::RightArm, hand, {0, 1, 0}},
        {"lean forward", [](AnimatorPose& p) { p.bodyLean = 10; }, CharacterPart::Head, {}, {0, 0, 1}},
        {"bob up", [](AnimatorPose& p) { p.bodyBob = 0.1f; }, CharacterPart::LeftLeg, {}, {0, 1, 0}},
        {"chest out", [](AnimatorPose& p) { p.breathing = 1.1f; }, CharacterPart::RightArm, {}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        AnimatorPose pose;
        c.set(pose);
        rig.pose(pose, posed, posedTool);
        const glm::vec3 d = at(posed[std::size_t(c.part)], c.local) - at(rest[std::size_t(c.part)], c.local);
        EXPECT_GT(glm::dot(d, c.moved), 0.02f) << c.what;
    }
    // The tool sits in the right hand and turns with it.
    AnimatorPose swing;
    swing.rightArm = 30;
    rig.pose(swing, posed, posedTool);
    EXPECT_NEAR(glm::distance(origin(posedTool), at(posed[std::size_t(CharacterPart::RightArm)], hand)), 0.02f, 0.01f);
    EXPECT_GT(origin(posedTool).z, origin(restTool).z);
}

struct Hero {
    GameObject* root = nullptr;
    Animator* animator = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* axe = nullptr;
    MeshRenderer* pickaxe = nullptr;

    explicit Hero(Scene& scene) {
        root = scene.createObject("Hero");
        root->transform().setPosition({3, 0, 1});
        root->transform().setEulerAngles({0, 90, 0});
        animator = root->addComponent<Animator>();
        animator->states = {{"Idle", 1.6f, true, {}, "breathe"}, {"DepositReducing", 0.6f, false, {}, "swing"}};
        body = scene.createObject("Body", root)->addComponent<MeshRenderer>();
        body->model = "character";
        GameObject* hand = scene.createObject("Hand", root);
        hand->transform().setLocalPosition({0.3f, 0.9f, 0.25f});
        axe = scene.createObject("Axe", hand)->addComponent<MeshRenderer>();
        axe->model = "axe";
        axe->attachTo = MeshAttachment::RightHand;
        pickaxe = scene.createObject("Pickaxe", hand)->addComponent<MeshRenderer>();
        pickaxe->model = "pickaxe";
        pickaxe->attachTo = MeshAttachment::RightHand;
        pickaxe->gameObject().setActive(false);
    }
};

class LivelyScene : public ::testing::Test {
protected:
    const Instance* instance(InstanceId id) { return sr.world().instance(id); }
    glm::vec3 placeOf(const MeshRenderer& r) { return origin(instance(SceneRenderer::instanceOf(r))->world); }

    LogCapture log;
    Scene scene{"scene", test::withTestModels()};
    SceneRenderer& sr = scene.system<SceneRenderer>();
    NullRenderer null;
};

TEST_F(LivelyScene, CharacterIsPosedFromItsAnimatorWithTheShownToolInHand) {
    const std::size_t base = sr.world().instanceCount();
    Hero hero(scene);
    sr.render(null, kW, kH);
    EXPECT_EQ(sr.world().instanceCount(), base + CharacterRig::kPartCount + 1); // six parts and the axe
    const InstanceId arm = sr.partInstance(*hero.body, CharacterPart::RightArm);
    ASSERT_TRUE(arm);
    const glm::mat4 body = hero.body->transform().localToWorld();
    // At rest the grip hangs at the right hand beside the hip, not at the hand object's place.
    const glm::vec3 restGrip = placeOf(*hero.axe);
    EXPECT_NEAR(glm::distance(restGrip, at(body, {0.38f, 0.62f, 0.02f})), 0.0f, 0.01f);

    // Mid-swing the arm is raised over the shoulder and the axe goes with it.
    hero.animator->Play("DepositReducing");
    hero.animator->advance(0.3f);
    sr.render(null, kW, kH);
    const glm::vec3 raisedGrip = placeOf(*hero.axe);
    EXPECT_GT(raisedGrip.y, 1.2f);
    EXPECT_NE(instance(arm)->world, glm::mat4(body));

    // The tool object switched on is the one in the hand; the axe is no longer drawn.
    hero.axe->gameObject().setActive(false);
    hero.pickaxe->gameObject().setActive(true);
    sr.render(null, kW, kH);
    EXPECT_EQ(sr.world().instanceCount(), base + CharacterRig::kPartCount + 1);
    EXPECT_NEAR(glm::distance(placeOf(*hero.pickaxe), raisedGrip), 0.0f, 1e-4f);

    // Without its character a tool is drawn at its own place; it returns to the hand with the body.
    hero.body->setEnabled(false);
    sr.render(null, kW, kH);
    EXPECT_EQ(sr.world().instanceCount(), base + 1);
    EXPECT_NEAR(glm::distance(placeOf(*hero.pickaxe), hero.pickaxe->transform().position()), 0.0f, 1e-4f);
    hero.body->setEnabled(true);
    sr.render(null, kW, kH);
    EXPECT_NEAR(glm::distance(placeOf(*hero.pickaxe), raisedGrip), 0.0f, 1e-4f);

    // A character without an animator is one model at rest.
    GameObject* statue = scene.createObject("Statue");
    auto* still = statue->addComponent<MeshRenderer>();
    still->model = "character";
    sr.render(null, kW, kH);
    EXPECT_FALSE(sr.partInstance(*still, CharacterPart::Head));
    EXPECT_TRUE(SceneRenderer::instanceOf(*still));
}

// The hand holds what scene data attaches to it, whatever the model; a change shows at the next frame.
TEST_F(LivelyScene, TheHandHoldsWhatIsAttachedToItWhateverItsModel) {
    Hero hero(scene);
    hero.axe->attachTo = MeshAttachment::None;
    MeshRenderer* torch = scene.createObject("Torch", hero.root)->addComponent<MeshRenderer>();
    torch->model = "tree";
    torch->attachTo = MeshAttachment::RightHand;
    sr.render(null, kW, kH);
    const glm::vec3 grip = at(hero.body->transform().localToWorld(), {0.38f, 0.62f, 0.02f});
    EXPECT_NEAR(glm::distance(placeOf(*torch), grip), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(placeOf(*hero.axe), hero.axe->transform().position()), 0.0f, 1e-4f);

    hero.axe->attachTo = MeshAttachment::RightHand;
    torch->attachTo = MeshAttachment::None;
    sr.render(null, kW, kH);
    EXPECT_NEAR(glm::distance(placeOf(*hero.axe), grip), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(placeOf(*torch), torch->transform().position()), 0.0f, 1e-4f);
}

TEST_F(LivelyScene, SpritesFaceTheCameraAtTheirSizeAndScale) {
    Sprite wood;
    wood.name = "Wood";
    wood.width = 128;
    wood.height = 64;
    GameObject* o = scene.createObject("Icon");
    o->transform().setPosition({1, 2, 3});
    o->transform().setLocalScale(glm::vec3(2.0f));
    auto* icon = o->addComponent<SpriteRenderer>();
    icon->sprite = &wood;
    sr.sync(kW, kH);
    const auto& quads = sr.world().quads().worldQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].space, QuadRecord::Space::Billboard);
    EXPECT_EQ(origin(quads[0].transform), glm::vec3(1, 2, 3));
    const Rect& r = quads[0].quad.rect;
    EXPECT_FLOAT_EQ(r.height, 2 * 0.9f);
    EXPECT_FLOAT_EQ(r.width, 2 * r.height); // as wide as the picture is
    EXPECT_FLOAT_EQ(r.x, -r.width / 2);     // centred on the object
    EXPECT_FLOAT_EQ(r.y, -r.height / 2);
    const TextureEntry* texture = sr.world().texture(quads[0].quad.texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image.width, 128); // the icon file itself

    // Shrunk away, switched off, or without a picture: nothing is drawn.
    const std::function<void()> hide[] = {
        [&] { o->transform().setLocalScale(glm::vec3(0)); },
        [&] { icon->setEnabled(false); },
        [&] { icon->sprite = nullptr; },
    };
    for (const auto& h : hide) {
        o->transform().setLocalScale(glm::vec3(1));
        icon->setEnabled(true);
        icon->sprite = &wood;
        h();
        sr.render(null, kW, kH);
        sr.sync(kW, kH);
        EXPECT_TRUE(sr.world().quads().worldQuads().empty());
    }

    // A picture that is not there is reported once and drawn as nothing.
    Sprite missing;
    missing.name = "NoSuchIcon";
    icon->sprite = &missing;
    icon->setEnabled(true);
    sr.render(null, kW, kH);
    sr.sync(kW, kH);
    EXPECT_TRUE(sr.world().quads().worldQuads().empty());
    EXPECT_TRUE(log.contains("NoSuchIcon"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(LivelyScene, LiveEmittersDrawEveryParticle) {
    GameObject* o = scene.createObject("Chips");
    o->setActive(false); // authored fields are read when the object first goes live
    auto* chips = o->addComponent<ParticleEmitter>();
    chips->playOnAwake = false;
    chips->startColor = {0.9f, 0.3f, 0.1f, 1.0f};
    o->setActive(true);
    chips->system().burst(12);
    chips->system().update(0.1f);
    sr.sync(kW, kH);
    const auto& quads = sr.world().quads().worldQuads();
    ASSERT_EQ(quads.size(), 12u);
    const ParticleSystem& ps = chips->system();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(origin(quads[i].transform), ps.particles()[i].position);
        EXPECT_EQ(quads[i].quad.color, ps.colorOf(ps.particles()[i]));
        EXPECT_LT(glm::distance(glm::vec3(quads[i].quad.color), {0.9f, 0.3f, 0.1f}), 1e-5f); // fading, not whitening
        EXPECT_FLOAT_EQ(quads[i].quad.rect.width, ps.sizeOf(ps.particles()[i]));
        EXPECT_EQ(quads[i].quad.texture, sr.particleTexture());
    }
    // A switched-off emitter shows nothing, and quads never pile up across frames.
    sr.render(null, kW, kH);
    sr.sync(kW, kH);
    EXPECT_EQ(sr.world().quads().worldQuads().size(), 12u);
    chips->setEnabled(false);
    sr.render(null, kW, kH);
    sr.sync(kW, kH);
    EXPECT_TRUE(sr.world().quads().worldQuads().empty());
}

// A burst of chips: some at once, a short spray, then it stops by itself; chips may ignore gravity.
TEST_F(LivelyScene, OneShotEmitterStopsAfterItsDuration) {
    GameObject* o = scene.createObject("Chips");
    o->setActive(false);
    auto* chips = o->addComponent<ParticleEmitter>();
    chips->playOnAwake = false;
    chips->looping = false;
    chips->duration = 0.2f;
    chips->burst = 5;
    chips->emissionRate = 50;
    chips->lifetime = 0.5f;
    chips->gravityModifier = 0;
    o->setActive(true);
    ParticleSystem& ps = chips->system();
    EXPECT_EQ(ps.aliveCount(), 0u);
    chips->Play();
    EXPECT_EQ(ps.aliveCount(), 5u);
    const glm::vec3 v = ps.particles()[0].velocity;
    for (int i = 0; i < 6; ++i) ps.update(0.05f); // 0.3 s: the spray of 0.2 s adds 10
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.aliveCount(), 15u);
    EXPECT_EQ(ps.particles()[0].velocity, v); // no gravity
    for (int i = 0; i < 10; ++i) ps.update(0.05f);
    EXPECT_EQ(ps.aliveCount(), 0u);
}

TEST_F(LivelyScene, WorldLabelsGrowAndShrinkWithTheirObject) {
    GameObject* o = scene.createObject("Amount");
    auto* label = o->addComponent<RichTextLabel>();
    label->text = "10";
    label->worldSpace = true;
    auto glyphHeight = [&](float scale) {
        o->transform().setLocalScale(glm::vec3(scale));
        sr.render(null, kW, kH);
        sr.sync(kW, kH);
        const auto& quads = sr.world().quads().screenQuads();
        return quads.empty() ? 0.0f : quads[0].quad.rect.height;
    };
    const float normal = glyphHeight(1);
    ASSERT_GT(normal, 0.0f);
    EXPECT_FLOAT_EQ(glyphHeight(1.25f), normal * 1.25f); // a bump shows
    EXPECT_EQ(glyphHeight(0), 0.0f);                     // shrunk away: hidden
}

} // namespace
} // namespace isles
