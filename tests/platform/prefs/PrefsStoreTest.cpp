// The behaviour every backend shares, run over the memory store, the SQLite store and the browser
// storage store. For the persistent ones each check also runs again after closing and reopening the save.
#include "platform/prefs/BrowserPrefsStore.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <vector>

namespace isles {
namespace {

// One row of the instantiation at the end. The name picks the branch in reopen() and also becomes
// the suffix of the test name, so it must be unique and use only letters, digits and underscores.
struct Backend {
    const char* name;
    // Decides both where the save lives and whether checkAndAfterReopen() makes its second pass.
    bool persistent;
};

class PrefsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The browser storage backend also gets a file path here, but reopen() returns before
        // using it.
        path_ = GetParam().persistent ? folder_ / "save.sqlite" : ":memory:";
        reopen();
    }

    void reopen() {
        // The old store has to be gone before the next one opens: two SQLite stores on the same
        // save are refused, so building the new one first would fail.
        store_.reset();
        if (std::string(GetParam().name) == "BrowserStorage") {
            // The new store gets the same browserStorage_ as the last one, which is how values
            // outlive the store object.
            store_ = std::make_unique<BrowserPrefsStore>(browserStorage_, "isles.save", "20260101-000000");
            return;
        }
        auto result = openPrefsStore(path_);
        // A fatal failure here leaves only reopen(), with store_ still null. When it happens
        // during SetUp(), GoogleTest skips the test body.
        ASSERT_TRUE(result) << result.error;
        store_ = std::move(result.store);
    }

    // Runs check now, and again on a reopened save where the backend keeps one.
    template <typename Check>
    void checkAndAfterReopen(Check check) {
        {
            SCOPED_TRACE("before reopen");
            check(*store_);
        }
        // A memory store starts empty again after reopen(), so a second pass would have nothing to
        // find.
        if (!GetParam().persistent) return;
        // Most tests write without calling commit() or save() first, so this also checks that
        // destroying a store keeps its pending writes.
        reopen();
        SCOPED_TRACE("after reopen");
        check(*store_);
    }

    test::TempFolder folder_;
    std::string path_;
    // Owned by the fixture and shared with each store, so its contents survive store_.reset().
    std::shared_ptr<MemoryBrowserStorage> browserStorage_ = std::make_shared<MemoryBrowserStorage>();
    // Declared last and therefore destroyed first: the store closes its file before folder_
    // deletes the folder.
    std::unique_ptr<PrefsStore> store_;
};

// Compares bit patterns, because == would accept 0.0 for -0.0 and would reject a NaN that came
// back correctly. Two NaNs match whatever their payload bits.
bool sameFloat(float a, float b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The variant holds one kind at a time, so exactly one of the three setters runs.
void write(PrefsStore& store, const std::string& key, const PrefsValue& value) {
    if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// The defaults passed to the getters differ from the values in kindCases(), so a lost key or a
// wrong kind shows up as a mismatch instead of passing by luck.
void expectHolds(const PrefsStore& store, const std::string& key, const PrefsValue& value) {
    if (auto* i = std::get_if<int>(&value)) {
        EXPECT_EQ(store.getInt(key, 12345), *i) << key;
    } else if (auto* f = std::get_if<float>(&value)) {
        float got = store.getFloat(key, 12345.f);
        EXPECT_TRUE(sameFloat(got, *f)) << key << ": got " << got << ", wanted " << *f;
    } else {
        EXPECT_EQ(store.getString(key, "default"), std::get<std::string>(value)) << key;
    }
}

struct Case {
    std::string key;
    PrefsValue value;
};

const std::vector<Case>& kindCases() {
    using namespace std::string_literals;
    // The s suffix keeps the length of literals with a nul inside: "a\0b"s has three characters,
    // while a plain const char* conversion would stop after "a".
    static const std::vector<Case> cases{
        {"int zero", 0},
        {"int negative", -7},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float fraction", 0.1f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", ""s},
        {"string yes", "YES"s},
        {"string non-ascii", "Holz \xc3\xa4\xe6\x9c\xa8"s},
        {"string with nul", "a\0b"s},
        {"string long", std::string(100000, 'x')},
        {"", "the empty key is a key too"s},
        {"key with nul\0inside"s, 3},
    };
    return cases;
}

TEST_P(PrefsStoreTest, EveryKindRoundTrips) {
    // All cases are written before the first is read, so a write that disturbs another key is
    // caught as well.
    for (const auto& c : kindCases()) write(*store_, c.key, c.value);
    checkAndAfterReopen([](const PrefsStore& store) {
        for (const auto& c : kindCases()) expectHolds(store, c.key, c.value);
    });
}

TEST_P(PrefsStoreTest, MissingKeyGivesTheDefault) {
    store_->setInt("Resource_Wood", 5);
    EXPECT_EQ(store_->getInt("playerLevel", 1), 1);
    EXPECT_EQ(store_->getFloat("playerXP", 0.25f), 0.25f);
    EXPECT_EQ(store_->getString("AudioSettings", "YES"), "YES");
    // Keys are exact: case and a prefix are different keys.
    EXPECT_EQ(store_->getInt("resource_wood", -1), -1);
    EXPECT_EQ(store_->getInt("Resource_Woo", -1), -1);
    EXPECT_EQ(store_->getInt("Resource_Wood ", -1), -1);
}

// Getters do not convert between kinds: the string "7" is not parsed into an int, and the int 3
// does not read as 3.0.
TEST_P(PrefsStoreTest, ReadWithAnotherKindGivesTheDefault) {
    store_->setInt("i", 3);
    store_->setFloat("f", 1.5f);
    store_->setString("s", "7");
    checkAndAfterReopen([](const PrefsStore& store) {
        EXPECT_EQ(store.getFloat("i", -1.f), -1.f);
        EXPECT_EQ(store.getString("i", "def"), "def");
        EXPECT_EQ(store.getInt("f", -1), -1);
        EXPECT_EQ(store.getString("f", "def"), "def");
        EXPECT_EQ(store.getInt("s", -1), -1);
        EXPECT_EQ(store.getFloat("s", -1.f), -1.f);
    });
}

TEST_P(PrefsStoreTest, WritingAnotherKindReplacesTheValue) {
    store_->setString("k", "YES");
    store_->setInt("k", 4);
    store_->setFloat("k", 2.5f);
    // Returning to int after a string and a float shows that a key has one value of one kind.
    // Reading 4 would mean the earlier int had been kept.
    store_->setInt("k", 9);
    checkAndAfterReopen([](const PrefsStore& store) {
        EXPECT_EQ(store.getInt("k", 0), 9);
        EXPECT_EQ(store.getFloat("k", -1.f), -1.f);
        EXPECT_EQ(store.getString("k", "def"), "def");
    });
}

TEST_P(PrefsStoreTest, LatestWriteWins) {
    for (int i = 0; i <= 10; ++i) store_->setInt("Resource_Wood", i);
    store_->setFloat("playerXP", 3.f);
    // Zero is a stored value like any other. Reading it with a default of -1 tells it apart from a
    // missing key.
    store_->setFloat("playerXP", 0.f);
    store_->setString("HapticSettings", "NO");
    store_->setString("HapticSettings", "NO");
    checkAndAfterReopen([](const PrefsStore& store) {
        EXPECT_EQ(store.getInt("Resource_Wood", -1), 10);
        EXPECT_EQ(store.getFloat("playerXP", -1.f), 0.f);
        EXPECT_EQ(store.getString("HapticSettings", "YES"), "NO");
    });
}

TEST_P(PrefsStoreTest, DeleteAllErasesEveryKeyAndTheStoreStaysUsable) {
    store_->setInt("Resource_Wood", 5);
    store_->setFloat("playerXP", 2.f);
    store_->setString("AudioSettings", "NO");
    store_->deleteAll();
    // Written in the same batch as deleteAll(), so the erase must cover earlier writes only.
    store_->setInt("Resource_Wood", 0 + 1);
    checkAndAfterReopen([](const PrefsStore& store) {
        EXPECT_EQ(store.getInt("Resource_Wood", 0), 1);
        EXPECT_EQ(store.getFloat("playerXP", 0.f), 0.f);
        EXPECT_EQ(store.getString("AudioSettings", "YES"), "YES");
        // The getters would also give their defaults for a leftover key of another kind, so
        // counting the keys is the stricter check.
        int keys = 0;
        store.forEach([&](const std::string&, const PrefsValue&) { ++keys; });
        EXPECT_EQ(keys, 1);
    });
}

TEST_P(PrefsStoreTest, ForEachVisitsKeysInOrder) {
    // Inserted as b, a, C but expected as C, a, b. The order is by byte value, where upper case
    // comes before lower case ('C' is 0x43, 'a' is 0x61).
    store_->setString("b", "YES");
    store_->setInt("a", 1);
    store_->setFloat("C", 0.5f);
    store_->save();
    checkAndAfterReopen([](const PrefsStore& store) {
        std::vector<std::pair<std::string, PrefsValue>> seen;
        store.forEach([&](const std::string& key, const PrefsValue& value) { seen.emplace_back(key, value); });
        std::vector<std::pair<std::string, PrefsValue>> expected{
            {"C", 0.5f}, {"a", 1}, {"b", std::string("YES")}};
        // Comparing the variants checks the kind too: an int 1 does not equal a float 1.
        EXPECT_EQ(seen, expected);
    });
}

// Reads see every write at once; commit() and save() end the batch, and the store goes on taking
// writes after either.
TEST_P(PrefsStoreTest, CommitAndSaveEndTheBatchAndWritesGoOn) {
    store_->setInt("Resource_Wood", 1);
    EXPECT_EQ(store_->getInt("Resource_Wood", 0), 1);
    store_->commit();
    store_->commit();  // nothing written: nothing to do
    store_->setInt("Resource_Wood", 2);
    store_->setString("AudioSettings", "NO");
    store_->save();
    // Opens a new batch after save(), which must not have closed the store.
    store_->setFloat("playerXP", 3.5f);
    store_->commit();
    checkAndAfterReopen([](const PrefsStore& store) {
        EXPECT_EQ(store.getInt("Resource_Wood", 0), 2);
        EXPECT_EQ(store.getString("AudioSettings", "YES"), "NO");
        EXPECT_EQ(store.getFloat("playerXP", 0.f), 3.5f);
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest,
                         ::testing::Values(Backend{"Memory", false}, Backend{"Sqlite", true},
                                           Backend{"BrowserStorage", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace isles
