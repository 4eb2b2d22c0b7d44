#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace zorvan {

/// Base of anything that a `Handle` can point to and that can own a callback. A copy is a new thing with its own life.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked() { Expire(); }

    /// Empties every handle, ahead of the destructor.
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads empty once its target is gone. Using an empty one throws, which ends the running hook only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? target->Tracked::alive_ : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<T, U>) && std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyHandle();
        return *target_;
    }

    /// It had a target, and that is gone.
    bool Expired() const { return alive_ && !*alive_; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace zorvan
