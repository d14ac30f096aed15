/*
 * Checks the order in which component hooks run as objects are created, switched, stepped and
 * removed, along with lookups by class and path, transform composition and systems created in the
 * middle of a physics step. Probe hooks append "id.hook" to one shared journal, a test drives
 * whole frames through the fixture, and the journal is compared entry by entry. The journal
 * outlives each test's scene, so the fixture empties it first, and tests clear it again between
 * phases so that an expectation covers only what happened since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

std::vector<std::string> journal;

struct Probe : Component {
    ISLES_COMPONENT(Probe)
public:
    std::string id = "p";
    void onCreate() override { journal.push_back(id + ".create"); }
    void onEnable() override { journal.push_back(id + ".enable"); }
    void onStart() override { journal.push_back(id + ".start"); }
    void onFrame() override { journal.push_back(id + ".frame"); }
    void onLateFrame() override { journal.push_back(id + ".late"); }
    void onDisable() override { journal.push_back(id + ".disable"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
};

struct Quiet : Component {
    ISLES_COMPONENT(Quiet)
};

struct FrameOnly : Component {
    ISLES_COMPONENT(FrameOnly)
public:
    void onFrame() override {}
};

// The creation batch holds the hooks back until the id and the active flag are in place; without
// it the create hook could write the default "p". Batches nest, so inside a caller's own batch the
// hooks wait for the outermost endCreation.
Probe* addProbe(Scene& s, const std::string& id, GameObject* parent = nullptr, bool active = true) {
    s.beginCreation();
    GameObject* o = s.createObject(id, parent);
    o->setActive(active);
    Probe* p = o->addComponent<Probe>();
    p->id = id;
    s.endCreation();
    return p;
}

struct Spawner : Component {
    ISLES_COMPONENT(Spawner)
public:
    bool done = false;
    void onFrame() override {
        if (done) return;
        done = true;
        addProbe(scene(), "late");
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Scene scene;
    void frame() { runFrame(scene, 1.0f / 60.0f); }
};

} // namespace

// The mask reports which per-frame hooks a class overrides, not what they do: FrameOnly's empty
// body still counts, while Probe's create, enable, start, disable and destroy overrides add no
// bit.
TEST_F(SceneTest, HookMaskFollowsOverrides) {
    EXPECT_EQ(hookMaskOf<Quiet>(), 0u);
    EXPECT_EQ(hookMaskOf<FrameOnly>(), unsigned(Hook::Frame));
    EXPECT_EQ(hookMaskOf<Probe>(), unsigned(Hook::Frame | Hook::LateFrame));
}

TEST_F(SceneTest, BatchDefersCreationUntilEveryObjectExists) {
    scene.beginCreation();
    addProbe(scene, "a");
    addProbe(scene, "b");
    EXPECT_TRUE(journal.empty());
    scene.endCreation();
    // Create and enable run as a pair for each object, whereas start, frame and late frame each go
    // through both components before the next phase begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame", "a.late", "b.late"}));
}

TEST_F(SceneTest, InactiveObjectWaitsForItsFirstActivation) {
    GameObject* parent = scene.createObject("parent");
    parent->setActive(false);
    addProbe(scene, "child", parent);
    frame();
    EXPECT_TRUE(journal.empty());
    parent->setActive(true);
    // Both hooks run inside setActive, before another frame; only start waits for the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.enable"}));
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"child.start", "child.frame", "child.late"}));
    journal.clear();
    parent->setActive(false);
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"child.disable"}));
    EXPECT_FALSE(scene.findObject("/parent/child")->activeInHierarchy());
    EXPECT_TRUE(scene.findObject("/parent/child")->activeSelf());
}

TEST_F(SceneTest, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    GameObject* o = scene.createObject("o");
    scene.beginCreation();
    Probe* p = o->addComponent<Probe>();
    // Done inside the batch, so the component is already off when its hooks are due: create
    // depends on the object being active, enable and start also on the component being on.
    p->setEnabled(false);
    scene.endCreation();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.create"}));
    journal.clear();
    p->setEnabled(true);
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.enable", "p.start", "p.frame", "p.late"}));
}

TEST_F(SceneTest, DestroyIsDeferredAndLeavesAReadableObject) {
    Probe* p = addProbe(scene, "gone");
    GameObject* kid = scene.createObject("kid", &p->gameObject());
    frame();
    journal.clear();
    scene.destroy(&p->gameObject());
    EXPECT_TRUE(Scene::isAlive(&p->gameObject()));
    frame();  // still runs this frame, removed at its end
    EXPECT_EQ(journal, (std::vector<std::string>{"gone.frame", "gone.late", "gone.disable", "gone.destroy"}));
    EXPECT_FALSE(Scene::isAlive(&p->gameObject()));
    EXPECT_FALSE(Scene::isAlive(kid));
    // Removed objects can still be read through pointers kept from before, though path and class
    // lookups no longer return them; the true below also asks for inactive ones, so the probe is
    // not merely filtered out.
    EXPECT_EQ(p->gameObject().name(), "gone");
    EXPECT_EQ(scene.findObject("/gone"), nullptr);
    EXPECT_EQ(scene.findFirst<Probe>(true), nullptr);
    journal.clear();
    frame();
    EXPECT_TRUE(journal.empty());
}

// A second base of a component: its pointer is not the component's.
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
struct Special : Quiet {
    ISLES_COMPONENT(Special)
};
struct MarkedQuiet : Component, Marked {
    ISLES_COMPONENT(MarkedQuiet)
};

// Lookups by class remember which classes of component are which; the answers hold for bases,
// subclasses and second bases, asked for the first time or again.
TEST_F(SceneTest, LookupsByClassFindSubclassesAndSecondBases) {
    GameObject* o = scene.createObject("o");
    Quiet* q = o->addComponent<Quiet>();
    Probe* p = addProbe(scene, "p");
    Special* s = o->addComponent<Special>();
    MarkedQuiet* m = o->addComponent<MarkedQuiet>();
    MarkedQuiet* m2 = scene.createObject("o2")->addComponent<MarkedQuiet>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(scene.findAll<Quiet>(), (std::vector<Quiet*>{q, s}));
        EXPECT_EQ(scene.findAll<Special>(), (std::vector<Special*>{s}));
        // The Marked part sits at its own address inside the component, so the lookup has to hand
        // back the adjusted pointer, as static_cast does.
        EXPECT_EQ(scene.findAll<Marked>(), (std::vector<Marked*>{static_cast<Marked*>(m), static_cast<Marked*>(m2)}));
        ASSERT_NE(scene.findFirst<Marked>(), nullptr);
        EXPECT_EQ(scene.findFirst<Marked>()->mark, 7);
        EXPECT_EQ(scene.findFirst<MarkedQuiet>(), m);
        EXPECT_EQ(scene.findFirst<Probe>(), p);
        EXPECT_EQ(scene.findAll<Component>().size(), 5u);
    }
}

TEST_F(SceneTest, LookupsKeepLoadOrderAndFilterInactive) {
    Probe* a = addProbe(scene, "a");
    Probe* b = addProbe(scene, "b", nullptr, false);
    Probe* c = addProbe(scene, "c", &a->gameObject());
    EXPECT_EQ(scene.findAll<Probe>(), (std::vector<Probe*>{a, c}));
    // Creation order decides, not the hierarchy: c is a's child, yet comes after b, which was made
    // before it.
    EXPECT_EQ(scene.findAll<Probe>(true), (std::vector<Probe*>{a, b, c}));
    EXPECT_EQ(scene.findFirst<Probe>(), a);
    EXPECT_EQ(a->gameObject().getComponentInChildren<Probe>(), a);
    EXPECT_EQ(a->gameObject().getComponentsInChildren<Probe>(), (std::vector<Probe*>{a, c}));
    EXPECT_EQ(c->gameObject().getComponentInParent<Probe>(), c);
    EXPECT_EQ(scene.findObject("/a/c"), &c->gameObject());
}

TEST_F(SceneTest, ComponentMadeDuringAFrameStartsNextFrame) {
    scene.createObject("s")->addComponent<Spawner>();
    frame();
    // Create and enable run at once inside the spawner's frame hook; start, frame and even the
    // late frame of that same frame pass the newcomer by.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.create", "late.enable"}));
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.start", "late.frame", "late.late"}));
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    GameObject* p = scene.createObject("p");
    GameObject* c = scene.createObject("c", p);
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 90, 0});
    c->transform().setLocalPosition({0, 0, 1});
    // The parent's quarter turn about Y carries the child's local +Z onto +X, so the child lands
    // at 10 + 1 = 11 on x and 0 on z.
    const glm::vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 11, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    EXPECT_NEAR(p->transform().forward().x, 1, 1e-5);  // +Z turned 90 degrees about Y points at +X
    // Detaching keeps the world position: the local one has to change from (0, 0, 1) to (11, 0,
    // 0).
    c->setParent(nullptr);
    EXPECT_NEAR(c->transform().position().x, 11, 1e-5);
    const glm::vec3 e = quatFromEuler({10, 20, 30}) * glm::vec3(0, 0, 1);
    const glm::vec3 back = quatFromEuler(eulerFromQuat(quatFromEuler({10, 20, 30}))) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::length(e - back), 0, 1e-5);
    c->transform().lookAt({11, 0, 5});
    EXPECT_NEAR(c->transform().forward().z, 1, 1e-5);
}

namespace {
struct LaterSystem : SceneSystem {
    explicit LaterSystem(Scene&) {}
    int steps = 0;
    void stepPhysics(float) override { ++steps; }
};
// Each N gives a distinct type and so a separate system, which lets one step add several entries
// to the system list.
template <int N> struct Filler : SceneSystem {
    explicit Filler(Scene&) {}
};
// Like the physics world calling a trigger handler that starts the scene's first tween: the step
// creates systems while the systems are being stepped.
struct MakesSystemsWhileStepping : SceneSystem {
    explicit MakesSystemsWhileStepping(Scene& s) : scene(s) {}
    Scene& scene;
    void stepPhysics(float) override {
        scene.system<Filler<1>>();
        scene.system<Filler<2>>();
        scene.system<Filler<3>>();
        scene.system<LaterSystem>();
    }
};
} // namespace

TEST_F(SceneTest, SystemsMadeDuringAPhysicsStepJoinFromTheNextStep) {
    // Matches the frame length passed by the fixture, so each frame brings a physics step: the
    // first creates LaterSystem without stepping it, the second steps it once.
    scene.time().fixedDeltaTime = 1.0f / 60.0f;
    scene.system<MakesSystemsWhileStepping>();
    scene.system<Filler<0>>();  // stepped after the maker, from a list that has grown meanwhile
    frame();
    ASSERT_NE(scene.findSystem<LaterSystem>(), nullptr);
    EXPECT_EQ(scene.findSystem<LaterSystem>()->steps, 0);
    frame();
    EXPECT_EQ(scene.findSystem<LaterSystem>()->steps, 1);
}
