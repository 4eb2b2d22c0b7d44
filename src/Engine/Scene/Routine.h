#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Time.h"

namespace zorvan {

/// The two points of a frame at which routines resume.
enum class FramePhase { Update, End };

/// What a suspended routine is waiting for.
class Wait {
public:
    /// Asked once as the wait begins, and then in each phase of each frame until it answers true.
    virtual bool IsOver(FramePhase phase) = 0;
};

/// A piece of work spread over frames, written as a coroutine and started with `Component::Start`. It can await:
///
///     co_await NextFrame();   co_await EndOfFrame();   co_await Seconds(2);   co_await RealSeconds(2);
///     co_await Until([this] { return ready; });
///     auto fade = Fade(1);    co_await fade;      // another routine, run as part of this one
///     auto task = Fetch();    co_await task;      // a task or a `RoutineHandle`, until it is done
///
/// g++ 12 miscompiles an awaited temporary that has a destructor, so those have to be named: it does not compile
/// otherwise. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine();

    /// Runs on if it has not begun or its wait is over. True once it has ended; throws what it threw.
    bool Advance(FramePhase phase);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct RunningRoutine;

/// A started routine, or none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// Does nothing when it is not running.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running_;
};

/// Waits for the next frame.
class NextFrame : public Wait {
public:
    bool IsOver(FramePhase phase) override { return phase == FramePhase::Update && Time::Frame() > frame_; }

private:
    std::int64_t frame_ = Time::Frame();
};

/// Waits until this frame has been drawn.
struct EndOfFrame : Wait {
    bool IsOver(FramePhase phase) override { return phase == FramePhase::End; }
};

/// Waits for seconds of one of the two clocks, and at least until the next frame.
template <double (*Clock)()>
class ClockWait : public NextFrame {
public:
    // A sum of sixtieths must not miss its mark by a rounding error, and so by a frame.
    explicit ClockWait(float seconds) : due_(Clock() + seconds - 1e-5) {}
    bool IsOver(FramePhase phase) override { return NextFrame::IsOver(phase) && Clock() >= due_; }

private:
    double due_;
};
using Seconds = ClockWait<&Time::Game>;
using RealSeconds = ClockWait<&Time::Real>;

/// Waits for a condition, which is checked at once and then once a frame.
template <class Condition>
class Until : public Wait {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool IsOver(FramePhase phase) override { return phase == FramePhase::Update && condition_(); }

private:
    Condition condition_;
};

struct Routine::promise_type {
    Wait* wait = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    /// Lives in the coroutine's frame for as long as the wait lasts.
    template <class Awaited>
    struct Awaiter final : Wait {
        explicit Awaiter(Awaited& awaited) : awaited(&awaited) {}

        bool IsOver(FramePhase phase) override {
            if constexpr (std::is_base_of_v<Wait, Awaited>) {
                return awaited->IsOver(phase);
            } else if constexpr (std::is_same_v<Awaited, Routine>) {
                return awaited->Advance(phase);
            } else {
                return phase == FramePhase::Update && awaited->IsDone();
            }
        }
        bool await_ready() { return IsOver(FramePhase::Update); }
        void await_suspend(std::coroutine_handle<promise_type> coroutine) { coroutine.promise().wait = this; }
        void await_resume() {}

        Awaited* awaited;
    };

    template <class Awaited>
    auto await_transform(Awaited&& awaited) {
        static_assert(std::is_lvalue_reference_v<Awaited> || std::is_trivially_destructible_v<Awaited>,
                      "name it first: auto wait = ...; co_await wait;");
        return Awaiter<std::remove_reference_t<Awaited>>(awaited);
    }
};

}  // namespace zorvan
