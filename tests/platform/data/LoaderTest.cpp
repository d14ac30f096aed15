/*
 * Loads scenes from JSON text and checks the objects that result, or the exact place named in the
 * error. Small test types stand in for game code: the loader fills them through describe(), links
 * their references and then brings them to life with onCreate(). When any error is found, that
 * last step is held back. The fixture registers the types and points the asset library at
 * DATA_TEST_ASSETS, whose prefabs and data files several tests rely on.
 */
#include <gtest/gtest.h>

#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/ObjectBuilder.h"
#include "platform/data/Prefab.h"
#include "platform/data/SceneLoader.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

// An asset that refers to another asset: loading it must also load the Sprite named by its icon
// key.
struct CapacityData : Asset {
    ISLES_ASSET(CapacityData)
public:
    int capacity = 0;
    Sprite* icon = nullptr;
    void describe(Fields& f) override {
        f("capacity", capacity);
        f("icon", icon);
    }
};

// A plain record held by value in a Holder's list, not a component. Its key "Type" differs in case
// from the "type" key that picks a component, and error paths reach into it, as in
// entries[0].Type.
struct Entry {
    static constexpr const char* kTypeName = "Holder.Entry";
    std::string Type;
    int amount = 0;
    bool weighs = false;
    void describe(Fields& f) {
        f("Type", Type);
        f("amount", amount);
        f("weighs", weighs);
    }
};

// Has a field for each kind of value these tests load: numbers, a list of records, a component, an
// object, an asset, a colour and a template. The initial values are what remains when a key is
// absent from the data.
struct Holder : Component {
    ISLES_COMPONENT(Holder)
public:
    int amount = 0;
    float speed = 1.5f;
    std::vector<Entry> entries;
    Holder* partner = nullptr;
    GameObject* crown = nullptr;
    CapacityData* data = nullptr;
    glm::vec4 colour{0};
    Prefab* spawn = nullptr;
    bool created = false;
    // Reading partner->amount needs the reference to be linked already, so this depends on all
    // references being resolved before any onCreate() runs.
    void onCreate() override { created = partner == nullptr || partner->amount >= 0; }
    // These names are the JSON keys, and the error messages quote them. A key not listed here is
    // reported as an unknown field, and created is left out because it is set by code, not data.
    void describe(Fields& f) override {
        f("amount", amount);
        f("speed", speed);
        f("entries", entries);
        f("partner", partner);
        f("crown", crown);
        f("data", data);
        f("colour", colour);
        f("spawn", spawn);
    }
};

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        registry.add<Holder>();
        registry.addAsset<CapacityData>();
    }
    // Must stay above assets, which is built from it; members are constructed in the order they
    // are declared. The library receives the registry before the constructor body has added the
    // test types, which is early enough because no test loads anything until later.
    ComponentRegistry registry;
    AssetLibrary assets{DATA_TEST_ASSETS, registry};
    Scene scene;
    // The fixed file name is the prefix the expected messages start with.
    LoadResult load(const std::string& text) { return loadSceneText(scene, assets, text, "test.json"); }
};

} // namespace

TEST_F(LoaderTest, ReadsFieldsReferencesAssetsAndTemplates) {
    // A refers to /B and /T/Crown, which come later in the text, so references can be linked only
    // once all objects exist. Paths may be absolute, relative ("../A") or the object itself ("."),
    // and ":Holder" picks a component. In the overrides, "Crown:Holder" reaches a child of the
    // template.
    const LoadResult r = load(R"({ "objects": [
      { "name": "A", "position": [1, 2, 3], "components": [ { "type": "Holder", "amount": 7, "speed": 2,
          "entries": [ { "Type": "Wood", "amount": 5, "weighs": true }, { "Type": "Currency" } ],
          "partner": "/B", "crown": "/T/Crown", "data": "data/Capacity.json", "colour": "#FF8000",
          "spawn": "prefabs/Tree.json" } ] },
      { "name": "B", "active": false, "components": [ { "type": "Holder", "partner": "../A:Holder", "crown": "." } ] },
      { "prefab": "prefabs/Tree.json", "name": "T", "position": [5, 0, 0],
        "overrides": { "Holder": { "amount": 9 }, "Crown:Holder": { "amount": 4 } } }
    ] })");
    ASSERT_TRUE(r.ok()) << r.message();
    auto* a = scene.findObject("/A")->getComponent<Holder>();
    auto* b = scene.findObject("/B")->getComponent<Holder>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->amount, 7);
    // A whole number is accepted for a float field; the reverse, 1.5 for an int, is an error.
    EXPECT_FLOAT_EQ(a->speed, 2);
    ASSERT_EQ(a->entries.size(), 2u);
    EXPECT_EQ(a->entries[0].Type, "Wood");
    EXPECT_TRUE(a->entries[0].weighs);
    // The second entry gives only its Type, so amount keeps its default.
    EXPECT_EQ(a->entries[1].amount, 0);
    EXPECT_EQ(a->partner, b);
    EXPECT_EQ(a->crown, scene.findObject("/T/Crown"));
    ASSERT_NE(a->data, nullptr);
    EXPECT_EQ(a->data->capacity, 20);
    ASSERT_NE(a->data->icon, nullptr);
    EXPECT_EQ(a->data->icon->name, "Dot");
    // The middle pair of "#FF8000" is 0x80, or 128 of 255. With no fourth pair, alpha becomes 1.
    EXPECT_FLOAT_EQ(a->colour.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(a->colour.a, 1);
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(a->created);
    EXPECT_FALSE(b->created);  // its object starts switched off
    EXPECT_EQ(b->crown, &b->gameObject());
    EXPECT_EQ(b->partner, a);

    GameObject* t = scene.findObject("/T");
    auto* trunk = t->getComponent<Holder>();
    auto* crown = scene.findObject("/T/Crown")->getComponent<Holder>();
    EXPECT_EQ(t->tag(), "Deposit");
    // The override replaces the template's own amount, which is 3 as the copy further down shows.
    EXPECT_EQ(trunk->amount, 9);
    EXPECT_EQ(crown->amount, 4);
    EXPECT_EQ(trunk->partner, crown);
    EXPECT_EQ(crown->partner, trunk);  // "~" is the root of its own copy
    // World position: the root at (5, 0, 0) plus the crown's place 2 units above it.
    EXPECT_EQ(crown->transform().position(), glm::vec3(5, 2, 0));

    // Code places the same template again; references stay inside each copy.
    GameObject* copy = a->spawn->instantiate(scene, scene.findObject("/A"));
    auto* copyTrunk = copy->getComponent<Holder>();
    // Still the template's value: the overrides given to /T changed that one copy and not the
    // shared template.
    EXPECT_EQ(copyTrunk->amount, 3);
    EXPECT_EQ(copyTrunk->partner, copy->findChild("Crown")->getComponent<Holder>());
    // No load runs here, so instantiate() itself has to call onCreate() on the new components.
    EXPECT_TRUE(copyTrunk->created);
}

TEST_F(LoaderTest, BadDataNamesFileObjectComponentAndField) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // The first text is 30 characters long, so its error sits at column 31, where the input ends.
    // Range errors come from two layers: 1e400 does not fit a double and is refused while parsing,
    // before any object is known, whereas 1e39 fits a double but not a float, so the message can
    // name object, component and field.
    const Case cases[] = {
        {R"({ "objects": [ { "name": "P", )", "test.json: parse error at line 1, column 31"},
        // Every error of the JSON library is a message, numbers out of range included.
        {R"({ "objects": [ { "name": "P", "position": [1e400, 0, 0] } ] })",
         "test.json: number overflow parsing '1e400'"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "speed": 1e39 } ] } ] })",
         "test.json: object /P, component Holder, field speed: expected a number within the float range, got 1e+39"},
        {R"({ "objects": [ { "name": "P", "scale": -1e300 } ] })",
         "test.json: object /P, scale: expected [x, y, z] within the float range"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "amount": 18446744073709551615 } ] } ] })",
         "test.json: object /P, component Holder, field amount: expected a 32-bit int"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "data": "data/Overflow.json" } ] } ] })",
         "field data: data/Overflow.json: number overflow parsing '1e400'"},
        // A template's override takes the same checks as a component written out.
        {R"({ "objects": [ { "prefab": "prefabs/Tree.json", "name": "T", "overrides": { "Holder": { "enabled": 3 } } } ] })",
         "test.json: object /T, component Holder, field enabled: expected true or false, got 3"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Nope" } ] } ] })",
         "test.json: object /P, component Nope: unknown component type"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "amuont": 1 } ] } ] })",
         "test.json: object /P, component Holder, field amuont: unknown field"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "amount": "lots" } ] } ] })",
         "test.json: object /P, component Holder, field amount: expected an int, got \"lots\""},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "entries": [ { "Type": 3 } ] } ] } ] })",
         "test.json: object /P, component Holder, field entries[0].Type: expected a string, got 3"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "partner": "/Q" } ] } ] })",
         "test.json: object /P, component Holder, field partner: dangling reference: no object at \"/Q\""},
        {R"({ "objects": [ { "name": "P", "children": [ { "name": "C" } ],
              "components": [ { "type": "Holder", "partner": "C" } ] } ] })",
         "test.json: object /P, component Holder, field partner: dangling reference: /P/C has no Holder"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "data": "data/Missing.json" } ] } ] })",
         "test.json: object /P, component Holder, field data: asset \"data/Missing.json\" not found"},
        {R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "data": "icons/Dot.png" } ] } ] })",
         "field data: \"icons/Dot.png\" is a Sprite, expected a CapacityData"},
        {R"({ "objects": [ { "prefab": "prefabs/Tree.json", "name": "T", "overrides": { "Crown:Holder": { "speeed": 1 } } } ] })",
         "test.json: object /T/Crown, component Holder, field speeed: unknown field"},
        {R"({ "objects": [ { "name": "P", "colour": [1, 2] } ] })", "test.json: object /P: unknown key \"colour\""},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps objects of an earlier one from satisfying a later
        // reference. The asset library is shared by all cases.
        Scene s;
        const LoadResult r = loadSceneText(s, assets, c.scene, "test.json");
        ASSERT_FALSE(r.ok()) << c.scene;
        // A search rather than a full comparison, because some expected texts leave out the start
        // of the message.
        EXPECT_NE(r.message().find(c.expected), std::string::npos) << "got: " << r.message() << "wanted: " << c.expected;
    }
}

// Nesting costs linear time: a limit on depth is a clear error, and text nested too deep for the
// limit is refused before it is parsed, however deep it goes.
TEST_F(LoaderTest, NestingIsLimitedWithAClearError) {
    // Each level adds one object and one array, so the text nests 2 * levels + 2 deep, counting
    // the outer object and its list. The innermost object has an empty children list.
    auto chain = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += R"({ "name": "L", "children": [ )";
            close += " ] }";
        }
        return R"({ "objects": [ )" + open + close + " ] }";
    };
    {
        Scene s;
        const LoadResult r = loadSceneText(s, assets, chain(kMaxObjectDepth), "deep.json");
        EXPECT_TRUE(r.ok()) << r.message();
    }
    {
        Scene s;
        // At 121 objects the text is 244 levels deep, still under the 256 allowed for raw text, so
        // it is the object limit that answers here.
        const LoadResult r = loadSceneText(s, assets, chain(kMaxObjectDepth + 1), "deep.json");
        EXPECT_NE(r.message().find("objects nest deeper than 120 levels"), std::string::npos) << r.message();
    }
    // The first text is well formed and 40002 levels deep; the second is 100000 brackets that are
    // not closed. Both must give the depth error, not a parse error, which shows that depth is
    // checked first.
    for (const std::string& text : {chain(20000), std::string(R"({ "objects": [ { "position": )") + std::string(100000, '[')}) {
        Scene s;
        const LoadResult r = loadSceneText(s, assets, text, "deep.json");
        // Full equality: this must be the only error, and message() ends it with a newline.
        EXPECT_EQ(r.message(), "deep.json: nested deeper than 256 levels of arrays and objects\n");
    }
}

TEST_F(LoaderTest, AFolderIsNotASceneFile) {
    // The same folder that holds Capacity.json, so the path exists and "not found" would be the
    // wrong answer.
    const LoadResult r = loadScene(scene, assets, "data");
    EXPECT_NE(r.message().find("data: is a folder, not a scene file"), std::string::npos) << r.message();
}

TEST_F(LoaderTest, SceneWithErrorsIsNotBroughtToLife) {
    const LoadResult r = load(R"({ "objects": [ { "name": "P", "components": [ { "type": "Holder", "amount": 1.5 } ] } ] })");
    ASSERT_FALSE(r.ok());
    // The object and its component remain in the scene after a failed load, with values only
    // partly filled, so callers must check ok() first. Here partner is null, so onCreate() would
    // have set created to true; false proves that it did not run.
    EXPECT_FALSE(scene.findObject("/P")->getComponent<Holder>()->created);
}

// Every key that is not a field is named, once, in key order, however many keys a record has;
// of a key written twice the last value counts.
TEST_F(LoaderTest, UnknownKeysAreNamedOnceEachInOrder) {
    std::string entry = R"({ "Type": "Wood")";
    // Errors of the object come before those of its components, and alpha comes before zeta
    // although the text has them the other way round.
    std::vector<std::string> expected = {"test.json: object /P: unknown key \"alpha\"",
                                          "test.json: object /P: unknown key \"zeta\""};
    // Written from x169 down to x100, the reverse of the expected order. Three digits throughout
    // make text order and number order the same.
    for (int i = 69; i >= 0; --i) entry += ", \"x" + std::to_string(100 + i) + "\": " + std::to_string(i);
    for (int i = 0; i < 70; ++i)
        expected.push_back("test.json: object /P, component Holder, field entries[0].x" + std::to_string(100 + i) +
                           ": unknown field");
    // A known key after 70 unknown ones must still be found and read.
    entry += R"(, "amount": 4 })";
    // alpha stands twice but may be reported only once, and the second amount, 2, must win over
    // the first.
    const LoadResult r = load(R"({ "objects": [ { "name": "P", "zeta": 1, "alpha": 2, "alpha": 3, "components": [
        { "type": "Holder", "amount": 1, "amount": 2, "speed": 3, "entries": [ )" + entry + " ] } ] } ] }");
    // Comparing the whole list checks order, count and wording together, so a repeated or extra
    // error fails too.
    EXPECT_EQ(r.errors, expected);
    const Holder* h = scene.findObject("/P")->getComponent<Holder>();
    // Known fields are filled even though the load as a whole fails.
    EXPECT_EQ(h->amount, 2);
    ASSERT_EQ(h->entries.size(), 1u);
    EXPECT_EQ(h->entries[0].amount, 4);
}
