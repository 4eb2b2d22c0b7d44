#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Handle.h"

namespace zorvan {

/// The owner of callbacks that touch nothing but static state, and so can never dangle.
inline constexpr const Tracked* Nobody = nullptr;

/// An operation and its owner: `{this, &Card::Flip}`, `{this, [this] { ... }}`, or a plain function. Calling it does
/// nothing when it is empty or the owner is gone. The operation takes either all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Operation>
    Callback(Owner* owner, Operation operation) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            Identify(operation);
            function_ = [owner, operation](Args... args) {
                if constexpr (std::is_invocable_v<Operation, Owner*, Args...>) {
                    (owner->*operation)(std::forward<Args>(args)...);
                } else {
                    (owner->*operation)();
                }
            };
        } else if constexpr (std::is_invocable_v<Operation&, Args...>) {
            function_ = std::move(operation);
        } else {
            function_ = [operation = std::move(operation)](Args...) mutable { operation(); };
        }
    }

    template <class... Parameters>
    Callback(void (*function)(Parameters...)) : Callback(Nobody, function) {
        Identify(function);
    }

    /// There is an operation, and its owner lives.
    explicit operator bool() const { return function_ && !owner_.Expired(); }

    /// The operation runs from a copy, so it may replace or destroy the callback that holds it.
    void operator()(Args... args) const {
        if (*this) Function{function_}(std::forward<Args>(args)...);
    }

    /// Empties the callback and then runs what it held.
    void RunOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    bool IsOwnedBy(const Tracked* owner) const { return *this && owner_.Get() == owner; }

    /// Same owner and same named operation. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return identity_ != Identity{} && identity_ == other.identity_ && IsOwnedBy(other.owner_.Get());
    }

private:
    template <class...>
    friend class Event;

    using Function = std::function<void(Args...)>;
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity_);
        std::memcpy(identity_.data(), &pointer, sizeof pointer);
    }

    Handle<const Tracked> owner_;
    Function function_;
    Identity identity_{};
};

using Action = Callback<>;

}  // namespace zorvan
