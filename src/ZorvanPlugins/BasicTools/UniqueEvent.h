#pragma once

#include "Engine/Core/Event.h"

namespace zorvan {

/// An event that ignores a listener it already has.
template <class... Args>
class UniqueEvent : public Event<Args...> {
public:
    void Add(Callback<Args...> listener) { this->AddUnique(std::move(listener)); }
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation operation) {
        this->AddUnique({owner, std::move(operation)});
    }
};

}  // namespace zorvan
