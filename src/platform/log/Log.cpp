/*
 * Hands each written line to stderr, when the echo settings allow it, and then to the sinks in the
 * order they were added. Files and LogCapture are ordinary sinks, so the echo settings do not
 * affect them.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace isles {

Log& Log::get() {
    // Built on the first call, so code that runs during static initialisation can log too.
    static Log log;
    return log;
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (echo_ && (level == LogLevel::Error || !echoErrorsOnly_)) {
        // The view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", int(text.size()), text.data());
    }
    // Runs over the live list, so a sink must not add or remove sinks while it is being called.
    for (auto& e : sinks_) e.sink(line);
}

bool Log::addFileSink(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    // The file lives as long as the process: the log is process-wide.
    addSink([f](const LogLine& l) {
        std::fprintf(f, "%s%s\n", l.level == LogLevel::Error ? "error: " : "", l.text.c_str());
        std::fflush(f);
    });
    return true;
}

int Log::addSink(Sink sink) {
    // Ids count up from 1 and are not handed out again after a removal.
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Log::removeSink(int id) {
    sinks_.erase(std::remove_if(sinks_.begin(), sinks_.end(), [id](const Entry& e) { return e.id == id; }),
                 sinks_.end());
}

LogCapture::LogCapture(bool silence) : oldEcho_(Log::get().echo()) {
    // The sink holds this object's address, so the capture must stay where it is until the
    // destructor removes the sink.
    id_ = Log::get().addSink([this](const LogLine& l) { lines_.push_back(l); });
    if (silence) Log::get().setEcho(false);
}

LogCapture::~LogCapture() {
    Log::get().removeSink(id_);
    // Puts back the echo state found at construction, so nested captures must end in reverse
    // order.
    Log::get().setEcho(oldEcho_);
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

} // namespace isles
