/*
 * Checks how the resource catalog and the multiplier list answer lookups by type name. The fixture
 * puts both components on one object and lists "Wood" twice in each, so the tests can tell which
 * record wins. The holder reads the fixture's data through a pointer, so a test changes the
 * answers by editing that data or dropping the pointer.
 */
#include <gtest/gtest.h>

#include "core/ResourcesHolder.h"
#include "core/ResourcesMultipliers.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

struct Catalog : ::testing::Test {
    Scene scene;
    Sprite woodA, woodB, stone;
    ResourcesData data;
    ResourcesHolder* holder = nullptr;
    ResourcesMultipliers* multipliers = nullptr;

    void SetUp() override {
        // The fields run type, icon, prefab, weighs, exchange factor. The last record has an empty
        // type and factor 9, which tells a real match on "" from the default of 0.
        data.resources = {
            {"Wood", &woodA, nullptr, true, 3.0f},
            {"Stone", &stone, nullptr, true, 5.0f},
            {"Wood", &woodB, nullptr, true, 4.0f},  // listed twice: this one wins
            {"", nullptr, nullptr, false, 9.0f},
        };
        GameObject* o = scene.createObject("Catalog");
        holder = o->addComponent<ResourcesHolder>();
        holder->resourcesData = &data;
        multipliers = o->addComponent<ResourcesMultipliers>();
        multipliers->multipliers = {{"Wood", 2.5f}, {"Stone", 2.0f}, {"Wood", 3.5f}};
    }
};

} // namespace

TEST_F(Catalog, LastMatchingRecordWinsAndMissesGiveTheDefaults) {
    // Misses differ by lookup: no icon, factor 0, but multiplier 1, which leaves an amount as it
    // was.
    const struct {
        const char* type;
        Sprite* icon;
        float factor;
        float multiplier;
    } cases[] = {
        {"Wood", &woodB, 4.0f, 3.5f},
        {"Stone", &stone, 5.0f, 2.0f},
        {"Gold", nullptr, 0.0f, 1.0f},
        {"wood", nullptr, 0.0f, 1.0f},    // types are case-sensitive
        {"Wood ", nullptr, 0.0f, 1.0f},   // and not trimmed
        {"", nullptr, 9.0f, 1.0f},        // an empty type matches only an empty record
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holder->GetResourceIcon(c.type), c.icon) << '"' << c.type << '"';
        EXPECT_EQ(holder->GetExchangeFactor(c.type), c.factor) << '"' << c.type << '"';
        EXPECT_EQ(multipliers->GetMultiplier(c.type), c.multiplier) << '"' << c.type << '"';
    }
}

TEST_F(Catalog, AnEmptyOrMissingCatalogAnswersEveryTypeWithTheDefaults) {
    multipliers->multipliers.clear();
    EXPECT_EQ(multipliers->GetMultiplier("Wood"), 1.0f);
    data.resources.clear();
    EXPECT_EQ(holder->GetResourceIcon("Wood"), nullptr);
    // No catalog at all must answer like an empty one.
    holder->resourcesData = nullptr;
    EXPECT_EQ(holder->GetResourceIcon("Wood"), nullptr);
    EXPECT_EQ(holder->GetExchangeFactor("Wood"), 0.0f);
}
