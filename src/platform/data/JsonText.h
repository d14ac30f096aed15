#pragma once
// Reading the JSON text of scene data (scenes, templates, data assets) safely: whatever the text
// holds, the outcome is a value or one clear message, never an exception or a crash.
//
// Limits: JSON nests at most kMaxJsonDepth levels (arrays and objects together), which leaves room
// for objects about 120 levels deep in one file; deeper text is refused while it is read, before
// the reader goes deeper, so nothing that walks the value recursively can run out of stack.
//
// The values are RapidJSON's (compact, read fast: a scene is read at every start); the messages
// about broken text are nlohmann-json's, which names line and column.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <rapidjson/document.h>

namespace isles {

inline constexpr int kMaxJsonDepth = 256;

using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;

// Parses `text` into `out`. On failure returns false with `error` saying what and where (line and
// column where the parser knows them). Numbers, strings and keys are read as nlohmann-json reads
// them: the same texts are accepted, with the same values.
bool parseJsonText(const std::string& text, JsonDocument& out, std::string& error);

// The deepest nesting of arrays and objects in `text`, counted without parsing (strings skipped).
int jsonNestingDepth(std::string_view text);

// `v` as text for messages: at most 40 characters, and bytes that are not UTF-8 replaced.
std::string describeJson(const JsonValue& v);

// Reads a number as a float; false when it is not a number or lies outside the float range.
bool jsonToFloat(const JsonValue& v, float& out);

// The value of `key` in the object `obj`, or null; of a key written twice, the last value counts.
const JsonValue* jsonFind(const JsonValue& obj, std::string_view key);

inline std::string_view jsonString(const JsonValue& v) { return {v.GetString(), v.GetStringLength()}; }

// The keys of the object `obj`, each once, in sorted order: the order messages about keys follow.
std::vector<std::string_view> jsonKeys(const JsonValue& obj);

// `v` as an nlohmann-json value (for code that reads a template's data itself).
nlohmann::json toNlohmannJson(const JsonValue& v);

} // namespace isles
