#pragma once
// The analytics client: events with string parameters appended as JSON lines to a file beside the
// save, one line per event:
//
//   {"event":"Player_Level_2","params":{"testParameter":"parameter"},"gameTime":12.5,
//    "wallTime":"2024-05-01T10:00:00.123Z"}
//
// Sending is fire-and-forget: a line that cannot be written is dropped and nothing is reported to
// the caller. The dependency check really tries the file and runs on its own thread (inline in the
// browser build, which has none); its result comes back to the main thread through the
// DependencyCheck handle. A disabled client
// (`--analytics off`) writes nothing at all and its check reports the client available.
// All members may be called from any thread; the check's thread touches nothing but the file.
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace isles {

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

struct DependencyStatus {
    bool available = false;
    std::string name;    // "Available", or the failure's name
    std::string detail;  // for a failure: the file and the system's reason
};

// The result of a dependency check that may still be running.
class DependencyCheck {
public:
    DependencyCheck() = default;
    explicit DependencyCheck(std::shared_future<DependencyStatus> result) : result_(std::move(result)) {}

    bool valid() const { return result_.valid(); }
    bool done() const;
    // Blocks until the check has finished.
    const DependencyStatus& status() const { return result_.get(); }

private:
    std::shared_future<DependencyStatus> result_;
};

class AnalyticsClient {
public:
    // The client's own names for the predefined level events and their parameters.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kParameterLevelName = "level_name";
    static constexpr const char* kParameterSuccess = "success";

    static constexpr const char* kStatusAvailable = "Available";
    static constexpr const char* kStatusNotWritable = "UnavailableFileNotWritable";

    // Events go to `filePath`; an empty path gives a disabled client.
    explicit AnalyticsClient(std::string filePath);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // "analytics.jsonl" in the folder of the save file; empty for the in-memory save (":memory:").
    static std::string pathBesideSave(const std::string& savePath);

    const std::string& filePath() const { return path_; }
    bool disabled() const { return path_.empty(); }

    // Starts the check on its own thread: can the events file be opened for appending (it is
    // created when missing, never truncated)? Returns at once.
    DependencyCheck checkDependencies();

    // The default application instance: opens the events file for appending and keeps it open.
    // Events sent before this are written as well.
    AnalyticsClient& defaultInstance();
    bool isUp() const;

    // Collection is on from the start; switching it off drops events until it is switched on again.
    void setCollectionEnabled(bool enabled);
    bool collectionEnabled() const;

    // Appends one event line; `gameTime` is the game clock of the sender.
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params, double gameTime);
    // Events written by this client so far.
    int eventsWritten() const;

private:
    bool openLocked();

    std::string path_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool up_ = false;
    bool collecting_ = true;
    int written_ = 0;
    std::vector<std::thread> checks_;
};

} // namespace isles
