// The guidance classes as scene data names them, and the errors a load gives for guidance data that
// is wrong beyond its field types.
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <string>

#include "app/GameComponents.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "progression/OnboardingQuests.h"

using namespace isles;

namespace {

// Takes the folder of this source file from __FILE__, so "x/progression/GuidanceDataTest.cpp"
// gives "x/progression/assets". The path must contain a forward slash, and a relative one resolves
// against the directory the tests are run from.
std::string testAssets() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/assets";
}

// Members are initialised in the order they are declared, so registry has to stay above assets,
// whose initialiser fills it and passes it on.
struct Loader {
    ComponentRegistry registry;
    // The inner parentheses make this a comma expression: it registers the game classes first and
    // then yields registry as the second argument. Without them the comma would separate a third
    // argument.
    AssetLibrary assets{testAssets(), (registerGameComponents(registry), registry)};
    // Takes the JSON objects as a comma-separated list without its brackets. Each call loads into
    // a new Scene that is gone on return, so cases cannot affect each other through it and only
    // the result is left to examine. The last argument is the name that error messages begin with.
    LoadResult load(const std::string& objects) {
        Scene scene;
        return loadSceneText(scene, assets, "{ \"objects\": [" + objects + "] }", "guidance.json");
    }
};

// A build site, a converter's input (an exchanger that is no build site) and the quest panel with
// one quest whose site is `questSite`.
std::string questScene(const std::string& questSite) {
    // Site and Stall differ in one respect that matters here: Stall has no GathererFinishCheck.
    // Panel carries just a UIRect. All three exist, so a quest pointed at any of them finds its
    // object, and a failure is about what that object holds. The path is spliced in between two
    // raw literals without escaping.
    return R"(
      { "name": "Player", "components": [ { "type": "HeldResources" } ] },
      { "name": "Registry", "components": [ { "type": "ObjectsDynamicList" } ] },
      { "name": "Pointer", "components": [ { "type": "PlayerDestinationPointer" } ] },
      { "name": "Site", "components": [
          { "type": "RequiredResources", "resources": [ { "Type": "Wood", "amount": 5 } ] },
          { "type": "GathererFinishCheck", "requiredResources": "." },
          { "type": "ResourceExchanger", "isGatherer": true, "requiredResources": ".", "gathererFinishCheck": "." } ] },
      { "name": "Stall", "components": [
          { "type": "RequiredResources", "resources": [ { "Type": "Wood", "amount": 5 } ] },
          { "type": "ResourceExchanger", "isGatherer": true, "requiredResources": "." } ] },
      { "name": "Panel", "components": [ { "type": "UIRect" } ], "children": [
          { "name": "Icon", "components": [ { "type": "UIImage" } ] },
          { "name": "Bar", "components": [ { "type": "UIImage" } ] },
          { "name": "Text", "components": [ { "type": "RichTextLabel" } ] },
          { "name": "Count", "components": [ { "type": "RichTextLabel" } ] } ] },
      { "name": "Quests", "components": [ { "type": "OnboardingQuests", "QuestInfoUI": "/Panel",
          "QuestIcon": "/Panel/Icon", "Progressbar": "/Panel/Bar", "QuestInfoText": "/Panel/Text",
          "ProgressbarAmount": "/Panel/Count", "playerHeldResources": "/Player", "playerDestinationPointer": "/Pointer",
          "Player": "/Player", "objectsDynamicList": "/Registry",
          "quests": [ { "description": "Build", "requiredResources": ")" + questSite + R"(" } ] } ] })";
}

// `tile` is a file name under prefabs/ and `siteOpens` the path of the object that Site activates.
// Place has a ShowOnMap and Plain has no components, so swapping one path for the other changes
// whether the opened object can be shown. Site is the sole entry of gathererFinishChecks, hence
// index 0 in the expected error.
std::string mapScene(const std::string& tile, const std::string& siteOpens) {
    return R"(
      { "name": "Place", "components": [ { "type": "ShowOnMap", "isGround": true } ] },
      { "name": "Plain" },
      { "name": "Site", "components": [ { "type": "GathererFinishCheck", "GameObjectToActivate": ")" + siteOpens +
           R"(" } ] },
      { "name": "Map", "components": [ { "type": "MapOperator", "MapElements": "Tiles",
          "MapElementPrefab": "prefabs/)" + tile + R"(", "unlockedFromStart": [ "/Place" ],
          "gathererFinishChecks": [ "/Site" ] } ], "children": [ { "name": "Tiles" } ] })";
}

} // namespace

// Scene data finds classes and fields by these strings, so renaming a member in C++ would break
// existing data; this test makes such a change visible.
TEST(GuidanceData, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    registerGameComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Holder");
    // Names must match letter for letter, unusual spellings included. A field added to or renamed
    // in a class has to be changed here together with the data.
    test::expectComponentFields(registry, *o, {
        {"PlayerDestinationPointer",
         {"DestinationToPointAt", "Player", "positionOffset", "directPointingDistanceTreshold", "ArrowModel",
          "ArrowModelMovingSpeed", "ArrowModelMovingAmplitude", "ArrowModelStartPositionZ"}},
        {"UIjoystickTutorial",
         {"idleTime", "lastInputTime", "tutorialIsActive", "JoystickDirectionIndicator", "TutorialHand",
          "TutorialHandClicked", "uiJoystick", "JoystickTutorialText", "Player", "playerDestinationPointer",
          "objectsToInteractDetector", "TutorialKillDistance", "indicatorDirection"}},
        {"HandTutorial", {"handPointer", "showTime"}},
        {"OnboardingQuests",
         {"currentQuest", "QuestInfoUI", "QuestIcon", "Progressbar", "QuestInfoText", "ProgressbarAmount",
          "playerHeldResources", "playerDestinationPointer", "resourcesHolder", "newIsland", "convertWoodToCoins",
          "checkMark", "Player", "objectsDynamicList", "ConverterSet", "OnboardingQuestCheckIsActive", "PlayerLevelUI",
          "BackpackUI", "Map_Button_UI", "touchInput", "quests"}},
        {"OnboardingTutorial",
         {"touchInput", "PlayerLevelUI", "BackpackUI", "playerDestinationPointer", "Player", "playerHeldResources",
          "IslandSet1", "IslandSet2", "IslandSet3", "IslandSet4", "IslandSet5", "IslandSet6", "IslandSet7",
          "IslandSet8", "IslandSet18", "Bridge", "IslandSet1RequiredResources", "IslandSet2RequiredResources",
          "IslandSet3RequiredResources", "IslandSet4RequiredResources", "IslandSet5RequiredResources",
          "IslandSet6RequiredResources", "IslandSet7RequiredResources", "ConverterSet", "QuestInfoText",
          "largeTextSize", "notEnoughResourcesColorHash"}},
        {"MapOperator",
         {"scaleFactor", "xOffset", "yOffset", "MapElements", "playerPointer", "playerTransform", "MapElementPrefab",
          "resourcesHolder", "unlockedFromStart", "gathererFinishChecks", "Text_MapProgression",
          "MapProgressionProgressbar"}},
        {"MapElement",
         {"Image_Ground", "Image_BridgeHorizontal", "Image_BridgeVertical", "ResourceIcon", "AdditionalDescription",
          "LockedIslandIndicator"}},
        {"ShowOnMap", {"isGround", "isBridgeHorizontal", "isBridgeVertical", "resourceType", "additionalDescription"}},
        {"UpdateMapTrigger", {"mapOperator"}},
        {"UIinfo", {"UIinfoTitle", "UIinfoText", "ShowTime", "ShowEase", "HideTime", "HideEase"}},
        {"UIinfoDetector", {"UIinfoTitle", "UIinfoText", "uiInfo"}},
        {"UIswitch", {"gameObjectList"}},
        {"SetupLanguage", {"language_ENG", "language", "_SELL_ITEMS", "_SELL", "_SELL_ALL"}},
    });
    // A quest is an element of the quests list and LanguageData is an asset, neither being a
    // component, so both are checked apart from the table. Comparing whole vectors makes a
    // missing, extra or reordered field fail.
    OnboardingQuests::OnboardingQuest quest;
    EXPECT_EQ(test::fieldsOf(quest), (std::vector<std::string>{"description", "requiredResources"}));
    auto language = registry.createAsset("LanguageData");
    ASSERT_NE(language, nullptr);
    // Dereferences the asset, which is why the null check above is an ASSERT that ends the test.
    EXPECT_EQ(test::fieldsOf(*language),
              (std::vector<std::string>{"_LEVEL", "_SELL_ITEMS", "_SELL", "_SELL_ALL", "_STORAGE_IS_FULL"}));
}

// Both scenes must first load with good arguments. Each case below then changes a single argument,
// so its error can be put down to that one change.
TEST(GuidanceData, WrongGuidanceDataFailsTheLoadNamingTheObjectAndTheField) {
    Loader l;
    // The second load sits in the streamed message, which gtest evaluates only when the
    // expectation fails.
    EXPECT_TRUE(l.load(questScene("/Site")).ok()) << l.load(questScene("/Site")).message();
    EXPECT_TRUE(l.load(mapScene("MapTile.json", "/Place")).ok()) << l.load(mapScene("MapTile.json", "/Place")).message();

    // `says` holds fragments that must all occur in one message, in any order, so the wording
    // between them may change. The BareTile case wants two missing parts reported together: a load
    // that stopped at the first would fail it.
    const struct {
        std::string objects;
        std::vector<std::string> says;
    } cases[] = {
        {questScene("/Stall"),
         {"guidance.json: object /Quests, component OnboardingQuests, field quests[0].requiredResources",
          "/Stall is not a build site"}},
        {questScene("/Panel"), {"/Quests", "quests[0].requiredResources", "/Panel has no"}},
        {mapScene("BareTile.json", "/Place"),
         {"object /Map, component MapOperator, field MapElementPrefab", "has no Image_BridgeHorizontal",
          "has no LockedIslandIndicator"}},
        {mapScene("MapTile.json", "/Plain"),
         {"object /Map, component MapOperator, field gathererFinishChecks[0]", "opens /Plain, which has no ShowOnMap"}},
    };
    for (const auto& c : cases) {
        const LoadResult r = l.load(c.objects);
        // Ends the whole test, later cases included, if bad data loads, since there would be no
        // error text to search.
        ASSERT_FALSE(r.ok());
        // A failure prints the absent fragment and then the full message, which shows which case
        // it came from.
        for (const auto& s : c.says) EXPECT_NE(r.message().find(s), std::string::npos) << s << "\n" << r.message();
    }
}
