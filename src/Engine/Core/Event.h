#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Callback.h"

namespace zorvan {

/// A list of listeners, called in the order they were added. A raise runs the list as it was when the raise began,
/// less the listeners whose owner has gone. Main thread only.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation operation) {
        Add(Listener(owner, std::move(operation)));
    }

    /// Adds the listener unless an equal one is listed.
    void AddUnique(Listener listener) {
        if (!Contains(listener)) Add(std::move(listener));
    }

    /// Removes the last equal listener. Lambdas are removed by owner, with `RemoveAll`.
    void Remove(const Listener& listener) {
        List& list = Edit();
        for (auto entry = list.end(); entry != list.begin();) {
            if (*--entry != listener) continue;
            list.erase(entry);
            return;
        }
    }
    template <class Owner, class Operation>
    void Remove(Owner* owner, Operation operation) {
        static_assert(std::is_member_function_pointer_v<Operation>, "remove lambdas with RemoveAll(owner)");
        Remove(Listener(owner, operation));
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners_.reset(); }

    bool Contains(const Listener& wanted) const {
        return Any([&](const Listener& listener) { return listener == wanted; });
    }
    bool HasListeners() const {
        return Any([](const Listener& listener) { return bool(listener); });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener) listener.function_(args...);
        }
    }

    /// Empties the list and then runs what it held.
    void RaiseOnce(Args... args) { std::exchange(*this, {}).Raise(args...); }

private:
    using List = std::vector<Listener>;

    /// A list that no running raise shares, rid of dead listeners.
    List& Edit() {
        if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
        return *listeners_;
    }

    bool Any(auto test) const {
        if (!listeners_) return false;
        for (const Listener& listener : *listeners_) {
            if (test(listener)) return true;
        }
        return false;
    }

    std::shared_ptr<List> listeners_;
};

}  // namespace zorvan
