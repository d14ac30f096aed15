#pragma once
// Reading the JSON text of scene data (scenes, templates, data assets) safely: whatever the text
// holds, the outcome is a value or one clear message, never an exception or a crash.
//
// Limits: JSON nests at most kMaxJsonDepth levels (arrays and objects together), which leaves room
// for objects about 120 levels deep in one file; deeper text is refused before it is parsed, so
// nothing that walks the value recursively can run out of stack.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace isles {

inline constexpr int kMaxJsonDepth = 256;

// Parses `text` into `out`. On failure returns false with `error` saying what and where (line and
// column where the parser knows them); every error the JSON library can raise ends up here.
bool parseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

// The deepest nesting of arrays and objects in `text`, counted without parsing (strings skipped).
int jsonNestingDepth(std::string_view text);

// `v` as text for messages: at most 40 characters, and bytes that are not UTF-8 replaced.
std::string describeJson(const nlohmann::json& v);

// Reads a number as a float; false when it is not a number or lies outside the float range.
bool jsonToFloat(const nlohmann::json& v, float& out);

} // namespace isles
