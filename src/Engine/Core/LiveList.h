#pragma once

#include <algorithm>
#include <vector>

namespace zorvan {

/// Pointers in the order they were added, which may be added and removed during a walk.
template <class T>
class LiveList {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { std::replace(items_.begin(), items_.end(), item, static_cast<T*>(nullptr)); }

    /// Visits what was listed when the walk began and still is. Walks do not nest.
    void ForEach(auto visit) {
        std::erase(items_, nullptr);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            if (items_[i]) visit(*items_[i]);
        }
    }

private:
    std::vector<T*> items_;
};

}  // namespace zorvan
