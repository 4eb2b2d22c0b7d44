/*
 * Keeps the tree of objects, in which parents own their children and components. Activity flows
 * downwards: a change of switch, parent, building or doomed state goes through `UpdateActivity`,
 * which finds the components it affects and then wakes and updates them. Destruction has two
 * stages: `Destroy` and `Remove` switch things off and move them to the shared lists above, and
 * `FreeDestroyed` later runs the hooks and frees them. Pointers held during hooks therefore
 * survive a removal until that second stage.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace zorvan {
namespace {

/// What has been destroyed waits here for the end of the frame.
std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
std::vector<std::unique_ptr<Component>> destroyedComponents;

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    // `item` must be in the list, as the result of the search is used unchecked. The others keep
    // their order, which is also the drawing order.
    const auto place = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Scenes::ActiveRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child.parent_ = this;
    // Copying the flag is enough: a new child has no components to wake yet.
    child.activeInTree_ = activeInTree_;
    if (activeInTree_) Changes::Layout();
    return child;
}

SceneObject& SceneObject::AddChild(std::string name, const Builder& build) {
    SceneObject& child = AddChild(std::move(name));
    child.Build(build);
    return child;
}

void SceneObject::Build(const Builder& build) {
    building_ = true;
    // With the flag off, whatever `build` adds below inherits an inactive state and does not wake.
    // `building_` keeps it off even if `build` calls `SetActive(true)`; the update at the end then
    // wakes everything together.
    activeInTree_ = false;
    Guarded(name_, [&] { build(*this); });
    building_ = false;
    UpdateActivity();
}

void SceneObject::Destroy() {
    if (std::exchange(doomed_, true)) return;
    // `doomed_` is already set, so this switches off the whole subtree while it is still linked to
    // its parent.
    UpdateActivity();
    // Also those that run on components that were not live.
    for (Component* component : GetAllBelow<Component>(true)) component->StopRoutines();
    if (parent_) destroyedObjects.push_back(TakeOut(std::exchange(parent_, nullptr)->children_, this));
}

void SceneObject::FreeDestroyed() {
    // Destroy hooks can destroy more, which lands in the emptied lists and is handled by another
    // round.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        const auto objects = std::exchange(destroyedObjects, {});
        const auto components = std::exchange(destroyedComponents, {});
        std::vector<Component*> dying;
        for (const auto& component : components) dying.push_back(component.get());
        for (const auto& object : objects)
            std::ranges::copy(object->GetAllBelow<Component>(true), back_inserter(dying));
        // Marked before any hook runs, so that a hook calling `Destroy` or `Remove` on something
        // in this batch returns early instead of moving it out of its owner.
        for (const auto& object : objects) object->Walk(true, [](SceneObject& below) { below.doomed_ = true; });
        for (Component* component : dying) component->doomed_ = true;
        for (Component* component : dying) {
            if (component->awake_) component->Run(&Component::OnDestroy);
        }
        // No destructor may reach a component that is half gone.
        for (Component* component : dying) component->Expire();
    }
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    // The climb uses `parent_` because `Parent()` hides scene roots. Nothing moves if the object
    // is in a destroyed subtree or already under the kept root.
    if (!root->doomed_ && root != &Scenes::KeptRoot()) TopLevel().MoveUnder(Scenes::KeptRoot());
}

std::string SceneObject::Path() const {
    // `Parent()` is null for a top-level object, so the root's name is left out: Button in Panel
    // in Menu gives "Menu/Panel/Button".
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Two passes, so that every affected component has had its chance to wake before the liveness
    // of the first one is updated.
    for (Component* component : affected) component->WakeIfDue();
    for (Component* component : affected) component->UpdateLiveness();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !building_ && !doomed_ && (!parent_ || parent_->activeInTree_);
    // If this object's state stays the same, nothing below can differ either, so the descent ends
    // here. A child whose own switch is off stops it in the same way when its parent is activated.
    if (active == std::exchange(activeInTree_, active)) return;
    // Adds 1 when switching on and 0 when switching off.
    activationCount_ += active;
    Changes::Layout();
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::SetParent(SceneObject& parent) {
    // Starts at `parent` itself, so an object is also refused as its own parent.
    for (const SceneObject* above = &parent; above; above = above->parent_) {
        if (above == this) return Log::Error("An object cannot be put under itself: " + name_);
    }
    MoveUnder(parent);
    UpdateActivity();
}

void SceneObject::MoveUnder(SceneObject& parent) {
    if (doomed_) return;
    // The object leaves its old list before it joins the new one, so naming the same parent again
    // just makes it the last child.
    parent.children_.push_back(TakeOut(std::exchange(parent_, &parent)->children_, this));
    for (Component* component : GetAllBelow<Component>(true)) component->OnPlaced();
    Changes::Layout();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(children_, name, &SceneObject::name_);
    return child == children_.end() ? nullptr : child->get();
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = TakeOut(siblings, this);
    // The object is already out of the list, so `ChildCount()` is the end position. Of three
    // children two remain, and index 5 is clamped to 2, which is last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
    if (activeInTree_) Changes::Layout();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool hasFrameHook) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.hasFrameHook_ = hasFrameHook;
    // Counted before the wake hooks run, so a `Scenes::Find` that missed earlier searches again.
    activationCount_ += activeInTree_;
    // The cached parts may lack the new component, so they are forgotten.
    parts_ = {};
    added.OnPlaced();
    added.WakeIfDue();
    added.UpdateLiveness();
    return added;
}

void SceneObject::Remove(Component& component) {
    // A second removal does nothing. The component stays allocated until `FreeDestroyed`, so one
    // of its own hooks may remove it.
    if (std::exchange(component.doomed_, true)) return;
    component.StopRoutines();
    component.UpdateLiveness();
    destroyedComponents.push_back(TakeOut(components_, &component));
    parts_ = {};
}

void SceneObject::Walk(bool includeInactive, const Builder& visit) {
    visit(*this);
    for (const auto& child : children_) {
        // Tests the child's own switch, and the starting object is visited whatever its state.
        // Callers that need activity in the tree must check it themselves, as `Scenes::FindAll`
        // does.
        if (includeInactive || child->active_) child->Walk(includeInactive, visit);
    }
}

}  // namespace zorvan
