/// Routines: work that is spread over frames and still reads top to bottom.
///
///     Routine Door::Swing() {
///         co_await WaitSeconds(0.5f);
///         while (!Open()) co_await NextFrame();
///         co_await Creak();  // another routine, run to its end; its exceptions arrive here
///     }
///
/// A routine keeps its parameters, so take by value (or by `Ref`) whatever may not outlive it. Never make one from a
/// lambda that captures.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/world/ref.h"

namespace orvane {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { Frame, FixedStep, GameTime, UnscaledTime, RealTime };

    Kind kind = Kind::Frame;
    double until = 0;  ///< Seconds, on the clock that `kind` names.
};

Wait NextFrame();
Wait NextFixedStep();
/// Game time: stands still while the time scale is 0.
Wait WaitSeconds(float seconds);
/// Frame time, whatever the time scale.
Wait WaitUnscaledSeconds(float seconds);
/// The wall clock, for talking to the outside. Headless frames run far ahead of it.
Wait WaitRealSeconds(double seconds);

/// Does nothing until it is started, stepped or awaited. Destroying it unwinds it where it stands.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine();

    /// Runs to the next wait, whether or not the last one is over. False once the routine has ended.
    /// An exception that ends the routine comes out of here.
    bool Step();
    bool IsDone() const { return !handle_ || handle_.done(); }
    Wait WaitingFor() const;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        struct Nested {
            promise_type& parent;

            bool await_ready() const { return !parent.StepInner(); }
            void await_suspend(std::coroutine_handle<> /*parent*/) const {}
            void await_resume() const { parent.EndInner(); }
        };
        Nested await_transform(Routine routine) {
            inner = std::exchange(routine.handle_, {});
            return {*this};
        }

        /// False once the awaited routine has ended.
        bool StepInner() const;
        /// Frees the awaited routine and passes its exception on.
        void EndInner();

        Wait wait;
        Handle inner;  ///< The routine being awaited; owned.
        std::exception_ptr error;
    };

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Ends at once when the condition already holds, else tests it once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// Runs the first step now and the rest as frames go by. An exception is logged and ends the routine.
/// The routine ends with its owner.
void StartRoutine(const Tracked& owner, Routine routine);

/// Calls `action` once after `seconds` of game time, unless the owner is gone by then.
void StartTimer(const Tracked& owner, float seconds, std::function<void()> action);

/// Ends the owner's routines and timers.
void StopRoutines(const Tracked& owner);

}  // namespace orvane
