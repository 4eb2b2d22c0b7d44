#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

/// For lists of rows or tiles that are made as needed and never destroyed. An inactive one is free.
namespace zorvan::slates {

/// Activates the first free one. Null when all are in use.
template <class Slate>
Slate* Reuse(const std::vector<Handle<Slate>>& pool) {
    for (const Handle<Slate>& slate : pool) {
        if (!slate || slate->Object().IsActive()) continue;
        slate->Object().SetActive(true);
        return slate.Get();
    }
    return nullptr;
}

/// Adds an active copy of `original` under `parent`.
template <class Slate>
Slate& Make(std::vector<Handle<Slate>>& pool, const Template& original, SceneObject& parent) {
    SceneObject& copy = original.Instantiate(parent);
    copy.SetActive(true);
    return *pool.emplace_back(copy.Get<Slate>());
}

/// A free one, or else a new one.
template <class Slate>
Slate& Take(std::vector<Handle<Slate>>& pool, const Template& original, SceneObject& parent) {
    Slate* free = Reuse(pool);
    return free ? *free : Make(pool, original, parent);
}

template <class Slate>
void FreeAll(const std::vector<Handle<Slate>>& pool) {
    for (const Handle<Slate>& slate : pool) {
        if (slate) slate->Object().SetActive(false);
    }
}

}  // namespace zorvan::slates
