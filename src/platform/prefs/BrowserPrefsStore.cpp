/*
 * Keeps a whole save in memory and writes it as one JSON text to a single storage item. The
 * constructor loads and parses that item, or sets a damaged one aside; setters change the memory
 * copy and mark it dirty, and commit serialises everything when there is something to write. The
 * destructor commits too, so a batch left open is still offered to the storage. serialise and
 * parse must change together, because parse accepts only the entry shapes that serialise writes.
 */
#include "platform/prefs/BrowserPrefsStore.h"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace isles {

using nlohmann::json;

namespace {

constexpr const char* kFormat = "isles-save";
constexpr int kVersion = 1;

// Strings that are not UTF-8 cannot be JSON strings: they are kept as {"hex": "..."}.
json textValue(const std::string& s) {
    // Building a json string does not check its encoding; dump() does and throws on invalid UTF-8,
    // so this trial run finds such strings before the whole save is dumped.
    try {
        (void)json(s).dump();
        return s;
    } catch (const json::exception&) {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        // The unsigned char keeps bytes above 127 from becoming negative indices; byte 0xC3
        // becomes "c3".
        for (unsigned char c : s) hex += {digits[c >> 4], digits[c & 15]};
        return json{{"hex", hex}};
    }
}

// Reverses textValue. An object with other members, an odd digit count or an uppercase digit gives
// nothing, and parse then rejects the whole save.
std::optional<std::string> readText(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_object() || j.size() != 1 || !j.contains("hex") || !j["hex"].is_string()) return std::nullopt;
    const std::string hex = j["hex"].get<std::string>();
    if (hex.size() % 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "c3" gives 12 * 16 + 3 = 195.
        out += char(hi * 16 + lo);
    }
    return out;
}

} // namespace

std::optional<std::string> MemoryBrowserStorage::get(const std::string& key) const {
    auto it = items.find(key);
    if (it == items.end()) return std::nullopt;
    return it->second;
}

bool MemoryBrowserStorage::set(const std::string& key, const std::string& value, std::string& error) {
    // The item being replaced does not count, only its new size does: with a quota of 10,
    // replacing "k" = "12345678" by nine characters still fits.
    std::size_t used = key.size() + value.size();
    for (const auto& [k, v] : items)
        if (k != key) used += k.size() + v.size();
    if (used > quota) {
        error = "QuotaExceededError: the quota has been exceeded";
        return false;
    }
    items[key] = value;
    return true;
}

// Each entry is [key, kind, value], where kind is the variant index. Reordering the types in
// PrefsValue would therefore change the meaning of existing saves.
std::string BrowserPrefsStore::serialise(const MemoryPrefsStore& values) {
    json keys = json::array();
    values.forEach([&](const std::string& key, const PrefsValue& value) {
        json entry = json::array({textValue(key), int(value.index())});
        if (auto* i = std::get_if<int>(&value)) entry.push_back(*i);
        if (auto* f = std::get_if<float>(&value)) {
            std::uint32_t bits = 0;  // exact, NaN and infinities included
            std::memcpy(&bits, f, sizeof bits);
            // The float's bit pattern is stored as an unsigned integer, so 0.5f is written as
            // 1056964608; JSON has no NaN or infinity.
            entry.push_back(bits);
        }
        if (auto* s = std::get_if<std::string>(&value)) entry.push_back(textValue(*s));
        keys.push_back(std::move(entry));
    });
    return json{{"format", kFormat}, {"version", kVersion}, {"keys", std::move(keys)}}.dump();
}

std::optional<MemoryPrefsStore> BrowserPrefsStore::parse(const std::string& text, std::string& problem) {
    // With exceptions turned off, bad syntax yields a discarded value to test for.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || doc.value("format", "") != kFormat || !doc.contains("keys") || !doc["keys"].is_array()) {
        problem = "not a save of this game";
        return std::nullopt;
    }
    // On a missing version, operator[] adds a null, which is not an integer, so the save is
    // refused here as well.
    if (!doc["version"].is_number_integer() || doc["version"].get<int>() != kVersion) {
        problem = "a save format this version does not know";
        return std::nullopt;
    }
    MemoryPrefsStore values;
    std::size_t index = 0;
    for (const json& entry : doc["keys"]) {
        // Set ahead of the checks so that each early return below already names its entry; cleared
        // once all entries have passed.
        problem = "entry " + std::to_string(index++) + " is malformed";
        if (!entry.is_array() || entry.size() != 3 || !entry[1].is_number_integer()) return std::nullopt;
        const std::optional<std::string> key = readText(entry[0]);
        if (!key) return std::nullopt;
        const int kind = entry[1].get<int>();
        const json& v = entry[2];
        // The value is read as 64 bits and compared with the int limits before it is narrowed. A
        // kind that does not match its value's type falls through to the final else.
        if (kind == 0 && v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX) {
            values.put(*key, int(v.get<std::int64_t>()));
        } else if (kind == 1 && v.is_number_unsigned() && v.get<std::uint64_t>() <= UINT32_MAX) {
            const auto bits = std::uint32_t(v.get<std::uint64_t>());
            float f;
            std::memcpy(&f, &bits, sizeof f);
            values.put(*key, f);
        } else if (kind == 2 && readText(v)) {
            // A repeated key overwrites the earlier value, so the last entry wins.
            values.put(*key, *readText(v));
        } else {
            return std::nullopt;
        }
    }
    problem.clear();
    return values;
}

BrowserPrefsStore::BrowserPrefsStore(std::shared_ptr<BrowserStorage> storage, std::string key, const std::string& stamp)
    : storage_(std::move(storage)), key_(std::move(key)) {
    const std::optional<std::string> text = storage_->get(key_);
    // No item yet means a first run: the store starts empty and not dirty, so nothing is written
    // until something is set.
    if (!text) return;
    std::string problem;
    if (auto values = parse(*text, problem)) {
        values_ = std::move(*values);
        return;
    }
    // Keep the damaged text under a name of its own; a fresh save takes its place at the next commit.
    std::string aside = key_ + ".damaged-" + stamp;
    // Steps past copies already there, so a second one with the same stamp ends in "-2" and the
    // earlier one is kept.
    for (int n = 2; storage_->get(aside); ++n) aside = key_ + ".damaged-" + stamp + "-" + std::to_string(n);
    std::string error;
    if (storage_->set(aside, *text, error)) {
        Log::get().error("the save '" + key_ + "' in the browser storage is damaged (" + problem + "); copied it to '" +
                         aside + "' and started a fresh save");
        // Marks the empty store for writing, so the next commit replaces the damaged item even if
        // no value is set.
        dirty_ = true;
    } else {
        // Nowhere to keep a copy: leave the damaged item as it is and keep this session's progress in
        // memory only, rather than overwrite it.
        Log::get().error("the save '" + key_ + "' in the browser storage is damaged (" + problem +
                         ") and cannot be copied aside (" + error + "); this session's progress will not be kept");
        // Without storage, commit returns at once and the damaged item cannot be overwritten.
        // dirty_ then stays set after the first change, and pending() keeps reporting true.
        storage_.reset();
    }
}

// The members are still alive here, so changes made since the last commit can be written.
BrowserPrefsStore::~BrowserPrefsStore() { commit(); }

void BrowserPrefsStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    // Set even when the value is unchanged; nothing reaches the storage before commit.
    dirty_ = true;
}

void BrowserPrefsStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    dirty_ = true;
}

void BrowserPrefsStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    dirty_ = true;
}

void BrowserPrefsStore::deleteAll() {
    values_.deleteAll();
    dirty_ = true;
}

void BrowserPrefsStore::commit() {
    // A clean store skips the write, so repeated commits cost nothing.
    if (!dirty_ || !storage_) return;
    std::string error;
    if (storage_->set(key_, serialise(values_), error)) {
        dirty_ = false;
        refused_ = false;
        return;
    }
    // dirty_ stays set after a refusal, so the next commit tries the full save again. refused_
    // limits the log to one line per run of refusals, and a success rearms it.
    if (!refused_)
        Log::get().error("the browser storage refused the save '" + key_ + "' (" + error +
                         "): it may be full; progress from now on is kept only while the page is open, and "
                         "saving is tried again at every change");
    refused_ = true;
}

} // namespace isles
