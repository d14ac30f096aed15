/*
 * Finds the tool for a resource type by exact text match; strength and name both go through
 * toolFor, so they describe the same tool.
 */
#include "gathering/CurrentTools.h"

#include "gathering/ToolData.h"

namespace isles {

const ToolData* CurrentTools::toolFor(std::string_view type) const {
    const ToolData* found = nullptr;
    // Runs to the end so that a later match replaces an earlier one; null entries are skipped.
    for (const ToolData* t : tools)
        if (t && t->Type == type) found = t;
    if (specialTool && specialTool->Type == type) found = specialTool;
    return found;
}

int CurrentTools::GetReducingStrength(std::string_view type) const {
    const ToolData* t = toolFor(type);
    return t ? t->depositReducingStrength : 0;
}

const std::string* CurrentTools::GetToolName(std::string_view type) const {
    const ToolData* t = toolFor(type);
    return t ? &t->toolName : nullptr;
}

void CurrentTools::describe(Fields& f) {
    f("tools", tools);
    f("specialTool", specialTool);
}

} // namespace isles
