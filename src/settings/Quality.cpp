/*
 * Passes a chosen level to the quality settings, then rebuilds the readout from what those
 * settings report.
 */
#include "settings/Quality.h"

#include <string>

#include "core/Rounding.h"
#include "platform/quality/QualitySettings.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"
#include "platform/ui/RichTextLabel.h"

namespace isles {

void Quality::SetQuality(int qualityValue) {
    // Without quality settings the request is dropped, and the rewrite below returns early as
    // well.
    if (QualitySettings* quality = services().quality) quality->setQualityLevel(qualityValue);
    rewrite();
}

// The readout replaces what the label held, so pressing a button does not pile up copies.
void Quality::rewrite() {
    const QualitySettings* quality = services().quality;
    if (!qualityText || !quality) return;
    const ScreenResolution& screen = quality->screenResolution();
    // The level is read back rather than taken from the caller. Level 2 on a 1920 by 1080 screen
    // gives "Quality: 2", then "Screen Resolution: 1920 x 1080 @ ...".
    std::string text = "Quality: " + textF0(quality->qualityLevel());
    text += "\nScreen Resolution: " + std::to_string(screen.width) + " x " + std::to_string(screen.height) + " @ " +
            std::to_string(screen.refreshRate) + "Hz";
    text += "\nRefresh Rate: " + textF0(quality->refreshRate());
    qualityText->setText(std::move(text));
}

void Quality::operations(Operations& o) {
    o("SetQuality", [this](int level) { SetQuality(level); });
}

void Quality::describe(Fields& f) { f("qualityText", qualityText); }

} // namespace isles
