#pragma once
// A tool of a character: which resource type it works on and how many hit points each strike takes.
// `toolName` is also the name of the tool's model object under the character.
#include <string>

#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class ToolData : public Asset {
    ISLES_ASSET(ToolData)
public:
    std::string toolName;
    std::string Type;
    int depositReducingStrength = 0;
    std::string description;

    void describe(Fields& f) override {
        f("toolName", toolName);
        f("Type", Type);
        f("depositReducingStrength", depositReducingStrength);
        f("description", description);
    }
};

} // namespace isles
