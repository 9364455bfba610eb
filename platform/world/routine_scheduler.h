#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/world/routine.h"

namespace orvane {

/// The service that holds the started routines and resumes them, in the order they were started.
class RoutineScheduler {
public:
    void Start(const Tracked& owner, Routine routine);
    void Stop(const Tracked& owner);

    /// Resumes the routines whose wait is over; at most once a frame each.
    void ResumeForFrame();
    void ResumeForFixedStep();

    /// Unwinds the routines that were stopped or lost their owner. Never from inside a routine, and before the
    /// memory of destroyed components is freed, since a routine's destructors may still look at its owner.
    void Sweep();
    void StopAll();

private:
    struct Entry {
        Ref<const Tracked> owner;  ///< Emptied when the routine ends or is stopped.
        Routine routine;
        Wait wait;
        std::int64_t steppedInFrame = 0;
    };

    static void Resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace orvane
