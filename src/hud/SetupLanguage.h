#pragma once
// Writes the shop's fixed labels from the language data before the first frame. English is the
// only language there is.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class LanguageData;
class RichTextLabel;

class SetupLanguage : public Component {
    ISLES_COMPONENT(SetupLanguage)
public:
    LanguageData* language_ENG = nullptr;
    LanguageData* language = nullptr;
    RichTextLabel* _SELL_ITEMS = nullptr;
    std::vector<RichTextLabel*> _SELL;
    RichTextLabel* _SELL_ALL = nullptr;

    void onStart() override;
    void describe(Fields& f) override;
    void checkData(DataCheck& check) override;
};

} // namespace isles
