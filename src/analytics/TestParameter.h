#pragma once
// The parameter sets the game's events carry.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"

namespace isles {

// One pair: "testParameter" = "parameter".
inline std::vector<AnalyticsParameter> testParameter() { return {{"testParameter", "parameter"}}; }

// "Level" followed by the level as a plain whole number: Level3.
inline std::string levelValue(int level) { return "Level" + std::to_string(level); }

} // namespace isles
