/*
 * Writes the texts of language_ENG into the labels once, at start, so later changes to language do
 * not reach them.
 */
#include "hud/SetupLanguage.h"

#include "hud/LanguageData.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/scene/DataCheck.h"

namespace isles {

void SetupLanguage::onStart() {
    // Replaces whatever value language held before.
    language = language_ENG;
    if (!language) return;
    if (_SELL_ITEMS) _SELL_ITEMS->setText(language->_SELL_ITEMS);
    for (RichTextLabel* label : _SELL)
        if (label) label->setText(language->_SELL);
    if (_SELL_ALL) _SELL_ALL->setText(language->_SELL_ALL);
}

void SetupLanguage::describe(Fields& f) {
    f("language_ENG", language_ENG);
    f("language", language);
    f("_SELL_ITEMS", _SELL_ITEMS);
    f("_SELL", _SELL);
    f("_SELL_ALL", _SELL_ALL);
}

void SetupLanguage::checkData(DataCheck& check) {
    // Reported here because onStart just returns without it, leaving the labels as they were.
    if (!language_ENG) check.error("language_ENG", "must be set to the English language data");
}

} // namespace isles
