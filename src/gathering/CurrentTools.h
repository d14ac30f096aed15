#pragma once
// The tools a character (or a contact cutter) strikes with. For a type, the last matching tool wins
// and a special tool of that type overrides them all.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class ToolData;

class CurrentTools : public Component {
    ISLES_COMPONENT(CurrentTools)
public:
    std::vector<ToolData*> tools;
    ToolData* specialTool = nullptr;  // may be unset

    // Hit points a strike removes from a deposit of `type`; 0 without a tool for it.
    int GetReducingStrength(std::string_view type) const;
    // The name of the tool for `type`; null without one.
    const std::string* GetToolName(std::string_view type) const;

    void describe(Fields& f) override;

private:
    const ToolData* toolFor(std::string_view type) const;
};

} // namespace isles
