/*
 * Turns each event into one JSON line and appends it to a file that is opened when first needed
 * and then kept open until the client is destroyed. The mutex guards the open file, the flags, the
 * count and the adding of check threads; the path is set at construction and read without it.
 * Sending needs no earlier call, because a send opens the file itself when it is still closed.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>


namespace isles {

namespace {

std::string utcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 5123 ms gives 123.
    const int millis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    // tm counts years from 1900 and months from 0, so a stored year of 124 prints as 2024.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    return text;
}

} // namespace

bool DependencyCheck::done() const {
    // A zero wait only polls, so this never blocks; a handle without a result reports false.
    return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AnalyticsClient::AnalyticsClient(std::string filePath) : path_(std::move(filePath)) {}

AnalyticsClient::~AnalyticsClient() {
    // A std::thread destroyed while still joinable ends the program, so destruction waits for
    // running checks.
    for (auto& t : checks_) t.join();
    if (file_) std::fclose(file_);
}

std::string AnalyticsClient::pathBesideSave(const std::string& savePath) {
    // A bare file name has an empty parent, which puts the log in the working directory.
    if (savePath.empty() || savePath == ":memory:") return {};
    return (std::filesystem::path(savePath).parent_path() / "analytics.jsonl").string();
}

DependencyCheck AnalyticsClient::checkDependencies() {
    // The callable shares ownership of the promise and has its own copy of the path, so both last
    // until the answer is set, after this call has returned.
    auto promise = std::make_shared<std::promise<DependencyStatus>>();
    DependencyCheck check(promise->get_future().share());
    const std::string path = path_;
    auto run = [path, promise] {
        if (path.empty()) {
            promise->set_value({true, kStatusAvailable, {}});
            return;
        }
        if (std::FILE* f = std::fopen(path.c_str(), "a")) {
            std::fclose(f);
            promise->set_value({true, kStatusAvailable, {}});
            return;
        }
        promise->set_value({false, kStatusNotWritable, path + ": " + std::strerror(errno)});
    };
#ifdef __EMSCRIPTEN__
    run();  // the browser build has no threads: the check is one small file open
#else
    std::lock_guard lock(mutex_);
    checks_.emplace_back(std::move(run));
#endif
    return check;
}

AnalyticsClient& AnalyticsClient::defaultInstance() {
    std::lock_guard lock(mutex_);
    up_ = true;
    // A failed open leaves the client up; later sends try again.
    openLocked();
    return *this;
}

bool AnalyticsClient::isUp() const {
    std::lock_guard lock(mutex_);
    return up_;
}

void AnalyticsClient::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

bool AnalyticsClient::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collecting_;
}

// The caller must hold mutex_, which is not recursive.
bool AnalyticsClient::openLocked() {
    if (file_) return true;
    if (path_.empty()) return false;
    file_ = std::fopen(path_.c_str(), "a");
    return file_ != nullptr;
}

void AnalyticsClient::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params, double gameTime) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& p : params) line["params"][p.name] = p.value;
    line["gameTime"] = gameTime;
    line["wallTime"] = utcNow();
    // Built before the lock is taken, so formatting does not hold up other threads.
    const std::string text = line.dump() + "\n";

    std::lock_guard lock(mutex_);
    // In this order, a send with collection off does not even create the file.
    if (!collecting_ || !openLocked()) return;
    // One write and a flush per event, so a killed process keeps every line already sent.
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0) ++written_;
}

int AnalyticsClient::eventsWritten() const {
    std::lock_guard lock(mutex_);
    return written_;
}

} // namespace isles
