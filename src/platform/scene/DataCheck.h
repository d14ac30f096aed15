#pragma once
// Checks of scene data that the field types cannot express: a list shorter than another it must
// match, a reference that must be set. The scene loader runs them once every reference is resolved
// and before anything comes alive; each problem it is told becomes a load error that names the file,
// the object, the component and the field.
//
//     void checkData(DataCheck& check) override {
//         if (!showUI) check.error("showUI", "is not set");
//     }
#include <string_view>

namespace isles {

class DataCheck {
public:
    virtual ~DataCheck() = default;
    virtual void error(std::string_view field, std::string_view problem) = 0;
};

} // namespace isles
