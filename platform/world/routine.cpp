/*
 * Runs coroutines that await one another as a chain, in which each promise owns the routine it
 * awaits and the innermost is resumed first. An exception is kept in the promise of the routine
 * that threw it and rethrown one level up, in the awaiting routine or out of `Step`. Starting and
 * stopping by owner is left to the scheduler service.
 */
#include "platform/world/routine.h"

#include "platform/world/clock.h"
#include "platform/world/routine_scheduler.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

/// Steps the innermost routine, and each one that the end of an inner one lets go on. False once `handle` has ended.
bool Advance(Routine::Handle handle) {
    if (!handle || handle.done()) return false;
    // An outer routine stays suspended while its inner one has steps left. When the inner one
    // ends, the outer resumes in the same call, so the handover costs no extra frame.
    if (Advance(handle.promise().inner)) return true;
    handle.resume();
    return !handle.done();
}

/// The awaited routine goes first: it may refer to the variables of the one that awaits it.
void Unwind(Routine::Handle handle) {
    if (!handle) return;
    Unwind(handle.promise().inner);
    handle.destroy();
}

// The coroutine keeps its own copy of `action`, which therefore outlives the call to `StartTimer`.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait WaitSeconds(float seconds) {
    // The deadline is fixed when this is called, not when the result is awaited.
    return {Wait::Kind::GameTime, Time().time + seconds};
}

Wait WaitUnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledTime, Time().unscaledTime + seconds};
}

Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealTime, RealSeconds() + seconds};
}

bool Routine::promise_type::StepInner() const {
    // Also runs the first step at the moment of awaiting: an inner routine that ends at once never
    // suspends the outer.
    return Advance(inner);
}

void Routine::promise_type::EndInner() {
    // Moved into a local, so that the frame is freed even when the rethrow leaves this function,
    // and `Unwind` cannot meet it again.
    const Routine ended(std::exchange(inner, {}));
    if (ended.handle_ && ended.handle_.promise().error) std::rethrow_exception(ended.handle_.promise().error);
}

Routine::~Routine() {
    Unwind(handle_);
}

bool Routine::Step() {
    if (Advance(handle_)) return true;
    // Taking the error out means that a further `Step` returns false instead of throwing it again.
    if (handle_ && handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return false;
}

Wait Routine::WaitingFor() const {
    if (!handle_) return {};
    Handle innermost = handle_;
    while (innermost.promise().inner) innermost = innermost.promise().inner;
    return innermost.promise().wait;
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void StartRoutine(const Tracked& owner, Routine routine) {
    Service<RoutineScheduler>().Start(owner, std::move(routine));
}

void StartTimer(const Tracked& owner, float seconds, std::function<void()> action) {
    StartRoutine(owner, CallAfter(seconds, std::move(action)));
}

void StopRoutines(const Tracked& owner) {
    Service<RoutineScheduler>().Stop(owner);
}

}  // namespace orvane
