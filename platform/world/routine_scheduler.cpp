/*
 * Holds each started routine with its owner and its latest wait, and resumes it when that wait is
 * over. An entry is ended by emptying its owner and stays in the list until `Sweep`, so indices
 * hold while routines run. Entries are allocated singly, so a reference to one survives when the
 * list grows.
 */
#include "platform/world/routine_scheduler.h"

#include "platform/world/application.h"

namespace orvane {
namespace {

bool IsOver(Wait wait, const Clock& clock) {
    // Sums of frame times fall a hair short of round numbers.
    constexpr double kSlack = 1e-6;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        // Frames leave this wait alone; `ResumeForFixedStep` is what ends it.
        case Wait::Kind::FixedStep: return false;
        case Wait::Kind::GameTime: return clock.time + kSlack >= wait.until;
        case Wait::Kind::UnscaledTime: return clock.unscaledTime + kSlack >= wait.until;
        case Wait::Kind::RealTime: return RealSeconds() >= wait.until;
    }
    return true;
}

}  // namespace

void RoutineScheduler::Start(const Tracked& owner, Routine routine) {
    if (owner.IsExpired()) return;
    entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(routine)}));
    Resume(*entries_.back());
}

void RoutineScheduler::Stop(const Tracked& owner) {
    // Only marks the entries, because the caller may be one of these routines and its frame cannot
    // be destroyed while it runs.
    for (const auto& entry : entries_)
        if (entry->owner == &owner) entry->owner = nullptr;
}

void RoutineScheduler::ResumeForFrame() {
    const Clock& clock = Time();
    // The count is taken beforehand, so routines started during the pass are not visited by it.
    // Indexing is needed because such a start may reallocate the list.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        // The frame check holds back a routine that was started or resumed by a fixed step earlier
        // in this frame.
        if (entry.owner && entry.steppedInFrame != clock.frame && IsOver(entry.wait, clock)) Resume(entry);
    }
}

void RoutineScheduler::ResumeForFixedStep() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.owner && entry.wait.kind == Wait::Kind::FixedStep) Resume(entry);
    }
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.steppedInFrame = Time().frame;
    try {
        if (entry.routine.Step()) {
            entry.wait = entry.routine.WaitingFor();
            return;
        }
    } catch (const std::exception& error) {
        ReportException("a routine", error);
    }
    // Reached when the routine has ended or thrown. It is no longer running, so its frame can be
    // freed here, unlike in `Stop`.
    entry.owner = nullptr;
    entry.routine = {};
}

void RoutineScheduler::Sweep() {
    // Unwinding a routine may start another or end the owner of another, so the list is in order by then.
    std::vector<std::unique_ptr<Entry>> ended;
    // Ended entries are first moved out of the list and then destroyed by `clear` in the next
    // round. That may end further entries, so it repeats until a round finds none.
    do {
        ended.clear();
        for (auto& entry : entries_)
            if (!entry->owner) ended.push_back(std::move(entry));
        std::erase(entries_, nullptr);
    } while (!ended.empty());
}

void RoutineScheduler::StopAll() {
    for (const auto& entry : entries_) entry->owner = nullptr;
    Sweep();
}

}  // namespace orvane
