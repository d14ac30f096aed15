/*
 * Each setter first brings its input into range, then compares it with the held value, and only
 * then stores it and tells the listeners. Listeners run inside the setter call and get this
 * object, so they read the new value from it.
 */
#include "platform/quality/QualitySettings.h"

#include <algorithm>

namespace isles {

QualitySettings::QualitySettings() : QualitySettings({"Low", "Medium", "High"}, 2) {}

QualitySettings::QualitySettings(std::vector<std::string> names, int level) : names_(std::move(names)) {
    // The clamp below needs at least one name, since with none its upper bound would be -1, under
    // the lower one.
    if (names_.empty()) names_.push_back("Default");
    qualityLevel_ = std::clamp(level, 0, qualityLevelCount() - 1);
}

void QualitySettings::setQualityLevel(int level) {
    level = std::clamp(level, 0, qualityLevelCount() - 1);
    if (level == qualityLevel_) return;
    qualityLevel_ = level;
    notify(QualitySetting::QualityLevel);
}

void QualitySettings::setVSyncCount(int count) {
    count = std::clamp(count, 0, 2);
    if (count == vSyncCount_) return;
    vSyncCount_ = count;
    notify(QualitySetting::VSyncCount);
}

void QualitySettings::setTargetFrameRate(int framesPerSecond) {
    // Folded before the comparison, so passing 0 or -5 while the default is set tells nobody.
    if (framesPerSecond <= 0) framesPerSecond = defaultFrameRate;
    if (framesPerSecond == targetFrameRate_) return;
    targetFrameRate_ = framesPerSecond;
    notify(QualitySetting::TargetFrameRate);
}

void QualitySettings::setScreenResolution(ScreenResolution resolution) {
    resolution.width = std::max(resolution.width, 0);
    resolution.height = std::max(resolution.height, 0);
    resolution.refreshRate = std::max(resolution.refreshRate, 0);
    if (resolution == resolution_) return;
    resolution_ = resolution;
    notify(QualitySetting::Resolution);
}

int QualitySettings::subscribe(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    // Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
    return nextId_++;
}

void QualitySettings::unsubscribe(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void QualitySettings::notify(QualitySetting what) {
    // Settings change on a button press, not per frame: a copy keeps the walk safe when a listener
    // unsubscribes during it.
    const auto listeners = listeners_;
    // The live list is asked again before each call, so a listener removed earlier in the walk is
    // skipped, and one added during it first hears the next change.
    for (const auto& e : listeners) {
        const bool stillSubscribed =
            std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
        if (stillSubscribed) e.listener(*this, what);
    }
}

} // namespace isles
