// The browser storage save: what a closed or killed tab keeps, what a damaged item turns into, and
// what happens when the browser's storage is full.
#include "platform/log/Log.h"
#include "platform/prefs/BrowserPrefsStore.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

// Runs the store over a storage held in memory and checks what survives when a tab closes, dies or
// runs out of room. Set calls change only the store's own values until commit() writes the whole
// save under one key; a second store opened on the same items then shows what was really kept.
// Because a store also commits as it closes, sudden death is played by copying the items while the
// first store is still open.
constexpr const char* kKey = "isles.save";
// Passed in rather than read from a clock, so the names of the set-aside copies are known to the
// tests.
constexpr const char* kStamp = "20260101-120000";

// The storage is shared, so a test can look at its items while the store is open and after it has
// gone.
std::unique_ptr<BrowserPrefsStore> open(std::shared_ptr<MemoryBrowserStorage> storage) {
    return std::make_unique<BrowserPrefsStore>(std::move(storage), kKey, kStamp);
}

// What a tab killed right now would find at the next start: the stored items as they are, with no
// chance for the store to write anything more.
std::shared_ptr<MemoryBrowserStorage> killedCopy(const MemoryBrowserStorage& storage) {
    // A separate copy also keeps the second store's closing commit away from the original items.
    return std::make_shared<MemoryBrowserStorage>(storage);
}

TEST(BrowserPrefsStore, AKilledTabKeepsExactlyTheCommittedBatches) {
    auto storage = std::make_shared<MemoryBrowserStorage>();
    auto store = open(storage);
    store->setInt("Resource_Wood", 4);
    store->setInt("BuildSite_Wood", 6);
    store->commit();
    // An exchange half done when the tab dies: the player gave a unit, the site did not count it yet.
    store->setInt("Resource_Wood", 3);
    EXPECT_TRUE(store->pending());

    auto after = open(killedCopy(*storage));
    // The default of -1 tells a lost key from a stored value. Both keys still show the last
    // commit, so the unit is neither lost nor counted twice.
    EXPECT_EQ(after->getInt("Resource_Wood", -1), 4);
    EXPECT_EQ(after->getInt("BuildSite_Wood", -1), 6);

    store->setInt("BuildSite_Wood", 5);
    store->commit();
    EXPECT_FALSE(store->pending());
    auto later = open(killedCopy(*storage));
    EXPECT_EQ(later->getInt("Resource_Wood", -1), 3);
    EXPECT_EQ(later->getInt("BuildSite_Wood", -1), 5);
}

TEST(BrowserPrefsStore, TextThatIsNotUtf8RoundTripsExactly) {
    auto storage = std::make_shared<MemoryBrowserStorage>();
    // The bytes ff and fe never occur in UTF-8, and c3 starts a sequence that the text does not
    // finish. The same bytes serve as key and value, so both paths are covered.
    const std::string bytes = "bad \xff\xfe utf-8 \xc3";
    open(storage)->setString(bytes, bytes);  // the store commits as it closes
    EXPECT_EQ(open(storage)->getString(bytes, "default"), bytes);
}

TEST(BrowserPrefsStore, ADamagedItemIsCopiedAsideAndAFreshSaveStarts) {
    const std::string valid = BrowserPrefsStore::serialise(MemoryPrefsStore{});
    // Each text breaks the save in its own way, from unreadable JSON through a wrong format or
    // version to a single bad entry. 4294967296 is 2 to the power of 32, one more than 32 bits can
    // hold. The last text is a valid save cut short by one character.
    const std::string damaged[] = {
        "",
        "{not json",
        R"({"format":"other","version":1,"keys":[]})",
        R"({"format":"isles-save","version":2,"keys":[]})",
        R"({"format":"isles-save","version":1,"keys":[["k",0,"seven"]]})",
        R"({"format":"isles-save","version":1,"keys":[["k",0,4294967296]]})",
        R"({"format":"isles-save","version":1,"keys":[["k",1,-1]]})",
        R"({"format":"isles-save","version":1,"keys":[["k",7,1]]})",
        R"({"format":"isles-save","version":1,"keys":[[{"hex":"zz"},2,"x"]]})",
        valid.substr(0, valid.size() - 1),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        auto storage = std::make_shared<MemoryBrowserStorage>();
        storage->items[kKey] = text;
        // Takes the name the copy would get first, so the store has to move on to the one ending
        // in -2 instead of overwriting it.
        storage->items[std::string(kKey) + ".damaged-" + kStamp] = "an older damaged save";
        // Must exist before the store opens, because the damage is reported while loading.
        LogCapture log;
        auto store = open(storage);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        const std::string aside = std::string(kKey) + ".damaged-" + kStamp + "-2";
        EXPECT_TRUE(log.contains(aside)) << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_EQ(storage->items[aside], text);
        EXPECT_EQ(storage->items[std::string(kKey) + ".damaged-" + kStamp], "an older damaged save");
        store->setInt("playerLevel", 2);
        store->commit();
        // The fresh save must be readable again, not just written.
        EXPECT_EQ(open(storage)->getInt("playerLevel", 0), 2);
    }
}

TEST(BrowserPrefsStore, AFullStorageKeepsTheOldSaveSaysSoOnceAndTriesAgain) {
    auto storage = std::make_shared<MemoryBrowserStorage>();
    auto store = open(storage);
    store->setString("AudioSettings", "NO");
    store->commit();
    const std::string before = storage->items[kKey];

    // Leaves room for the old save but not for 100 more characters.
    storage->quota = before.size() + 20;
    LogCapture log;
    store->setString("big", std::string(100, 'x'));
    store->commit();
    // The second attempt fails as well but must not log the same error again.
    store->commit();
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("refused the save 'isles.save'"));
    EXPECT_TRUE(log.contains("QuotaExceededError"));
    EXPECT_EQ(storage->items[kKey], before);
    EXPECT_TRUE(store->pending());
    EXPECT_EQ(store->getString("big", ""), std::string(100, 'x'));  // the session plays on

    // The largest value the type can hold, which in effect lifts the limit.
    storage->quota = std::size_t(-1);
    // Nothing was set since the failure; the batch is still pending, so a plain commit writes it.
    store->commit();
    EXPECT_FALSE(store->pending());
    EXPECT_EQ(open(killedCopy(*storage))->getString("big", ""), std::string(100, 'x'));
}

TEST(BrowserPrefsStore, ADamagedItemWithNoRoomForItsCopyIsLeftAlone) {
    auto storage = std::make_shared<MemoryBrowserStorage>();
    storage->items[kKey] = "{damaged";
    // The damaged text has 8 characters, so keeping a second copy beside it would take at least
    // 16.
    storage->quota = 10;
    LogCapture log;
    auto store = open(storage);
    EXPECT_TRUE(log.contains("cannot be copied aside"));
    store->setInt("playerLevel", 3);
    store->commit();
    // Closing the store is its last chance to write, so the checks come after it. The damaged text
    // has no copy and must survive both this and the explicit commit.
    store.reset();
    EXPECT_EQ(storage->items[kKey], "{damaged");
    EXPECT_EQ(storage->items.size(), 1u);
}

} // namespace
} // namespace isles
