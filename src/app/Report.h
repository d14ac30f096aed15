#pragma once
// The JSON state report written at exit by --report: how tests, bug reports and reviews see the
// game from outside. Keys are fixed (add keys freely, rename none):
//   frames, gameTime, wallTime, prefs {key: value}, player {position, resources {type: amount}},
//   objects {name: {position, activeSelf, activeInHierarchy}}.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace isles {

class Game;

nlohmann::json buildReport(Game& game, double wallSeconds);
// False (with the reason) when the file cannot be written.
bool writeReport(const nlohmann::json& report, const std::string& path, std::string& error);

} // namespace isles
