#pragma once
// The platform log: plain information and error lines for diagnostics.
// Lines go to every attached sink; tests attach a LogCapture to read what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // The process-wide log. Starts with one sink that prints to stderr.
    static Log& get();

    void info(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    int addSink(Sink sink);
    void removeSink(int id);
    // Drops the stderr printer (tests and quiet headless runs) or brings it back.
    void setEcho(bool echo) { echo_ = echo; }
    bool echo() const { return echo_; }
    // With errors only, information lines are not printed (they still reach every sink).
    void setEchoErrorsOnly(bool errorsOnly) { echoErrorsOnly_ = errorsOnly; }
    // Appends every line to the file at `path` (created when missing) from now on; false when it
    // cannot be opened. The file is flushed after every line, so a killed process keeps what it wrote.
    bool addFileSink(const std::string& path);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    int nextId_ = 1;
    bool echo_ = true;
    bool echoErrorsOnly_ = false;
};

// Records every line written while it lives; by default it also silences the stderr echo.
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
    bool oldEcho_;
};

} // namespace isles
