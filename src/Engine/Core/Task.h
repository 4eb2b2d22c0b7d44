#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Platform/Result.h"

namespace zorvan {

/// The coroutines of the tasks that have not ended. Each keeps alive what it waits for, and the other way round.
class WaitingTasks {
public:
    /// The engine's last step: their answers will never come.
    static void DropAll() {
        while (!all_.empty()) all_.begin()->destroy();
    }

private:
    template <class>
    friend class Task;

    static inline std::set<std::coroutine_handle<>> all_;
};

/// A result that arrives later, on the main thread. Copies share it.
///
/// A task is either ended from outside (`Finish`, or the `Completion` that `Completer` makes for the platform), or it
/// is a coroutine, which starts at once, ends with `co_return` and fails by throwing. Awaiting a task gives its value
/// or throws its failure; name the task first. A coroutine that is a member of something `Tracked` is dropped, and
/// fails, when it would resume after its owner has gone.
template <class T = std::monostate>
class Task {
public:
    struct promise_type;

    Task() = default;
    /// A task that has already ended.
    static Task Finished(Result<T> result) {
        Task task;
        task.Finish(std::move(result));
        return task;
    }

    bool IsDone() const { return state_->result.has_value(); }
    /// Only once it is done.
    const Result<T>& Outcome() const { return state_->result.value(); }
    /// The value, or the failure as an exception. Only once it is done.
    const T& Value() const {
        if (!Outcome()) throw std::runtime_error(Outcome().Reason());
        return *Outcome();
    }

    /// Runs `continuation` when the task ends, or at once when it has.
    void Then(Callback<const Result<T>&> continuation) const {
        if (IsDone()) return continuation(Outcome());
        state_->continuations.push_back(std::move(continuation));
    }

    /// Only the first call counts.
    void Finish(Result<T> result) const {
        if (IsDone()) return;
        const auto state = state_;
        state->result.emplace(std::move(result));
        for (const auto& continuation : std::exchange(state->continuations, {})) {
            Guarded("a task's continuation", [&] { continuation(*state->result); });
        }
    }

    Completion<T> Completer() const {
        return [task = *this](Result<T> result) { task.Finish(std::move(result)); };
    }

private:
    struct State {
        std::optional<Result<T>> result;
        std::vector<Callback<const Result<T>&>> continuations;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <class T>
struct Task<T>::promise_type : Tracked {
    Task task;
    Handle<const Tracked> owner;

    promise_type() = default;
    // For the object of a member coroutine g++ 12 deduces a reference, and it converts that to no base class.
    template <class Owner>
        requires std::derived_from<std::remove_cvref_t<Owner>, Tracked>
    promise_type(const Owner& self, const auto&...) : owner(&self) {}

    ~promise_type() { WaitingTasks::all_.erase(std::coroutine_handle<promise_type>::from_promise(*this)); }

    Task get_return_object() {
        WaitingTasks::all_.insert(std::coroutine_handle<promise_type>::from_promise(*this));
        return task;
    }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_value(Result<T> result) { task.Finish(std::move(result)); }
    void unhandled_exception() {
        try {
            throw;
        } catch (const std::exception& exception) {
            task.Finish(Failure{exception.what()});
        }
    }

    template <class U>
    struct Awaiter {
        const Task<U>* awaited;

        bool await_ready() const { return awaited->IsDone(); }
        U await_resume() const { return awaited->Value(); }
        void await_suspend(std::coroutine_handle<promise_type> coroutine) const {
            awaited->Then({&coroutine.promise(), [coroutine] { coroutine.promise().Continue(coroutine); }});
        }
    };

    template <class U>
    Awaiter<U> await_transform(Task<U>& awaited) {
        return {&awaited};
    }

    void Continue(std::coroutine_handle<> coroutine) {
        if (!owner.Expired()) return coroutine.resume();
        const Task dropped = task;
        coroutine.destroy();
        dropped.Finish(Failure{"The owner of the task is gone"});
    }
};

}  // namespace zorvan
