#include "platform/scene/SequenceScheduler.h"

#include "platform/log/Precondition.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameTime.h"

namespace isles {

WaitRequest& currentWaitRequest() {
    static thread_local WaitRequest request;
    return request;
}

SequenceScheduler::~SequenceScheduler() { clear(); }

void SequenceScheduler::clear() {
    for (auto* list : {&timed_, &endOfFrame_, &scratch_, &scratchEnd_}) {
        for (auto& e : *list) e.root.destroy();
        list->clear();
    }
}

bool SequenceScheduler::stale(const Entry& e) {
    return !e.host->alive() || e.host->sequenceEpoch_ != e.epoch;
}

void SequenceScheduler::start(Component& host, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    if (!precondition(host.alive(), "SequenceScheduler::start on a live host")) {
        h.destroy();
        return;
    }
    step(Entry{h, h, &host, host.sequenceEpoch_, WaitKind::None, 0, 0});
}

// Resumes one sequence and files it under what it waits for next, or frees it when it ended.
void SequenceScheduler::step(Entry e) {
    WaitRequest& req = currentWaitRequest();
    const WaitRequest outer = req;  // a sequence may start another from inside its own step
    WaitRequest got{e.resume, WaitKind::Immediate, 0};
    while (got.kind == WaitKind::Immediate) {  // hand-overs between nested sequences
        req = {};
        got.handle.resume();
        got = req;
    }
    req = outer;
    if (e.root.done() || !got.handle) {
        e.root.destroy();
        return;
    }
    e.resume = got.handle;
    e.kind = got.kind;
    e.frame = time_.frameCount;
    e.resumeAt = time_.time + got.seconds;
    if (got.kind == WaitKind::EndOfFrame) endOfFrame_.push_back(e);
    else timed_.push_back(e);
}

void SequenceScheduler::runTimed() {
    if (!precondition(!running_, "SequenceScheduler::runTimed is not re-entered")) return;
    running_ = true;
    // Sequences filed while this pass runs land in timed_ again and wait for a later frame.
    scratch_.clear();
    scratch_.swap(timed_);
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Entry& e = scratch_[i];  // step() takes its own copy; nothing files into scratch_
        if (stale(e)) e.root.destroy();
        else if (e.frame < time_.frameCount && (e.kind == WaitKind::NextFrame || time_.time >= e.resumeAt)) step(e);
        else timed_.push_back(e);
    }
    scratch_.clear();
    running_ = false;
}

void SequenceScheduler::runEndOfFrame() {
    if (!precondition(!running_, "SequenceScheduler::runEndOfFrame is not re-entered")) return;
    running_ = true;
    scratchEnd_.clear();
    scratchEnd_.swap(endOfFrame_);
    for (std::size_t i = 0; i < scratchEnd_.size(); ++i) {
        Entry e = scratchEnd_[i];
        if (stale(e)) e.root.destroy();
        else step(e);
    }
    scratchEnd_.clear();
    running_ = false;
}

} // namespace isles
