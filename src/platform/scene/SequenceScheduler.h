#pragma once
// Keeps the suspended delayed sequences of a scene and resumes them in their frame phases.
// Preconditions (checked, see platform/log/Precondition.h): start() is given a live host; the two
// run passes are called by the frame driver only, never from inside a sequence they resume.
#include <vector>

#include "platform/scene/Sequence.h"

namespace isles {

class Component;
struct GameTime;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const GameTime& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    void start(Component& host, Sequence sequence);
    // Frame phase 4: sequences whose timed or next-frame wait has passed.
    void runTimed();
    // Frame phase 7: sequences waiting for the end of the frame.
    void runEndOfFrame();
    // Frees every suspended sequence (scene unload).
    void clear();

    std::size_t pending() const { return timed_.size() + endOfFrame_.size(); }

private:
    struct Entry {
        Sequence::Handle root;
        coro::coroutine_handle<> resume;
        Component* host;
        unsigned epoch;
        WaitKind kind;
        float resumeAt;
        long frame;
    };

    const GameTime& time_;
    std::vector<Entry> timed_;
    std::vector<Entry> endOfFrame_;
    std::vector<Entry> scratch_;
    std::vector<Entry> scratchEnd_;
    bool running_ = false;

    void step(Entry e);
    static bool stale(const Entry& e);
};

} // namespace isles
