#pragma once
// The quality and frame-rate settings the window and renderer follow: a quality level out of a list of
// named levels, the vertical sync count, the target frame rate and the screen's resolution and refresh
// rate. Setters keep values in range and tell every listener about a value that actually changed.
//
// Ranges: the quality level is clamped to the named levels; the sync count to 0..2 (0 = off, 1 = every
// refresh, 2 = every second refresh); a target frame rate of 0 or below means the platform default and
// reads back as -1; resolution sizes and refresh rate are not negative.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0; // Hz

    bool operator==(const ScreenResolution&) const = default;
};

enum class QualitySetting { QualityLevel, VSyncCount, TargetFrameRate, Resolution };

class QualitySettings {
public:
    using Listener = std::function<void(const QualitySettings&, QualitySetting)>;

    static constexpr int defaultFrameRate = -1;

    // Starts at the highest level.
    QualitySettings();
    // Starts at `level` (clamped); an empty list gets one level named "Default".
    QualitySettings(std::vector<std::string> names, int level);

    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level);
    const std::vector<std::string>& qualityLevelNames() const { return names_; }
    std::string_view qualityLevelName() const { return names_[std::size_t(qualityLevel_)]; }
    int qualityLevelCount() const { return int(names_.size()); }

    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count);

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond);

    const ScreenResolution& screenResolution() const { return resolution_; }
    void setScreenResolution(ScreenResolution resolution);
    int refreshRate() const { return resolution_.refreshRate; }

    // Returns an id for unsubscribe(). A listener may unsubscribe itself or others while being told.
    int subscribe(Listener listener);
    void unsubscribe(int id);

private:
    void notify(QualitySetting what);

    struct Entry {
        int id;
        Listener listener;
    };

    std::vector<std::string> names_;
    int qualityLevel_ = 0;
    int vSyncCount_ = 1;
    int targetFrameRate_ = defaultFrameRate;
    ScreenResolution resolution_;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace isles
