#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace zorvan {

/// A component that a `Pool` hands out again and again.
class PoolObject : public Component {
public:
    bool InUse = false;

    /// It is being handed out.
    virtual void GetPoolObject() = 0;
    /// It has been given back, or made ahead of need.
    virtual void ReleasePoolObject() = 0;
};

/// Copies of a template whose object carries a `T`. It grows only when all are in use, and destroys none.
template <std::derived_from<PoolObject> T>
class Pool {
public:
    /// With `createPoolParent` the copies hang under an object of their own.
    Pool(Template templateObject, SceneObject& parent, int poolSize, bool createPoolParent = false)
        : templateObject(std::move(templateObject)),
          poolParent(createPoolParent ? parent.AddChild(this->templateObject.Name() + "Pool") : parent) {
        InitPool(poolSize);
    }

    /// Makes `poolSize` more copies.
    void InitPool(int poolSize) {
        for (int made = 0; made < poolSize; ++made) MakeCopy().ReleasePoolObject();
    }

    T& GetPoolObject() {
        const auto free = std::ranges::find_if(pool, [](const Handle<T>& copy) { return copy && !copy->InUse; });
        T& copy = free != pool.end() ? **free : MakeCopy();
        copy.InUse = true;
        copy.GetPoolObject();
        return copy;
    }

    void ReleasePoolObject(T& copy) {
        copy.InUse = false;
        copy.ReleasePoolObject();
    }

    /// Gives every copy back.
    void ClearPool() {
        for (const Handle<T>& copy : std::vector(pool)) {
            if (copy) ReleasePoolObject(*copy);
        }
    }

    int Count() const { return static_cast<int>(pool.size()); }

private:
    T& MakeCopy() { return *pool.emplace_back(templateObject.Instantiate(*poolParent).template Get<T>()); }

    Template templateObject;
    Handle<SceneObject> poolParent;
    std::vector<Handle<T>> pool;
};

}  // namespace zorvan
