#pragma once
// The entry points the fuzzers drive, one per reader of outside input. Each takes any bytes, must
// never crash, leak or hang, and returns 0. The same functions run every corpus file and every
// past crash as a regression case in the normal test build (tests/fuzz).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace isles::fuzz {

// A scene file (loaded against the game's real component classes and assets), and the same bytes
// as a template placed by a scene.
int sceneAndTemplate(const std::uint8_t* data, std::size_t size);
// A data asset file ("type" names a data-asset class of the game).
int dataAsset(const std::uint8_t* data, std::size_t size);
// An input script.
int inputScript(const std::uint8_t* data, std::size_t size);
// Rich-text markup, parsed and laid out; the first bytes choose the layout parameters.
int richText(const std::uint8_t* data, std::size_t size);
// The save: with a first byte 0 the rest is a whole save file; otherwise the bytes are rows (key,
// kind, columns) written into a save, which is then opened and read as the game reads it.
int saveValues(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  // also the folder name under fuzz/corpus and fuzz/crashes
    int (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {
    {"scene", sceneAndTemplate}, {"data_asset", dataAsset}, {"input_script", inputScript},
    {"rich_text", richText},     {"save_values", saveValues},
};

} // namespace isles::fuzz
