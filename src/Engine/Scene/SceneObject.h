#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Changes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Rect.h"

namespace zorvan {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The components of an object that walks of the interface need, looked up once after each change to its components.
struct InterfaceParts {
    static const InterfaceParts& Of(const SceneObject& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    bool hasMeshEffects = false;
    bool known = false;
};

/// A named node of a scene, with a rectangle, components and children. Later children are drawn over earlier ones.
/// A reference to one stays good until the end of the frame; keep a `Handle` for longer.
class SceneObject : public Tracked {
public:
    using Builder = std::function<void(SceneObject&)>;

    /// Use `Create` or `AddChild`.
    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    /// A new top-level object of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name);
    /// A child that `build` completes before anything in it wakes.
    SceneObject& AddChild(std::string name, const Builder& build);
    /// Deactivates the object and takes it out of the tree now, and frees it at the end of the frame.
    void Destroy();
    /// Lets the object, with the top-level object above it, survive scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top-level object down to this one, joined by "/".
    std::string Path() const;

    /// The object's own switch. It is active in the tree when the switches of all above it are on too.
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);

    /// Null for a top-level object.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    SceneObject& TopLevel() { return Parent() ? parent_->TopLevel() : *this; }
    /// Makes it the last child of `parent`; its rectangle keeps its numbers.
    void SetParent(SceneObject& parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<SceneObject*> Children() const;
    SceneObject* FindChild(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void MoveToBack() { SetSiblingIndex(0); }

    /// Adds a component. On an object that is active in the tree it wakes and is enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        constexpr bool InheritsFrameHook = requires {
            { &T::OnFrame } -> std::same_as<void (Component::*)()>;
        };
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), !InheritsFrameHook));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) all.push_back(match);
        }
        return all;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }

    /// Every `T` on this object and below it, parents first.
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) {
        std::vector<T*> all;
        Walk(includeInactive, [&all](SceneObject& object) {
            for (T* match : object.GetAll<T>()) all.push_back(match);
        });
        return all;
    }

    template <class T>
    T* GetBelow(bool includeInactive = false) {
        const std::vector<T*> all = GetAllBelow<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Visits this object and those below it, parents first. `visit` must not change the tree.
    void Walk(bool includeInactive, const Builder& visit);

    /// Setters of what is drawn use these: they store `value`, and when that is a change, say so and ask for a new
    /// picture, or a new layout and picture.
    template <class T>
    bool ChangeLook(T& field, const T& value) const {
        if (field == value) return false;
        field = value;
        if (activeInTree_) Changes::Look();
        return true;
    }
    template <class T>
    bool ChangeLayout(T& field, const T& value) const {
        if (!ChangeLook(field, value)) return false;
        if (activeInTree_) Changes::Layout();
        return true;
    }

    /// Goes up whenever an object becomes active or an active one gains a component.
    static unsigned ActivationCount() { return activationCount_; }

    Rect rect{*this};

private:
    friend class Component;
    friend class Scenes;
    friend struct InterfaceParts;

    Component& Attach(std::unique_ptr<Component> component, bool hasFrameHook);
    void Remove(Component& component);
    void Build(const Builder& build);
    void MoveUnder(SceneObject& parent);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    /// Runs the destroy hooks of all that was destroyed, and frees it.
    static void FreeDestroyed();

    static inline unsigned activationCount_ = 0;

    std::string name_;
    /// The root of a scene, which is not an object of the game, has none.
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable InterfaceParts parts_;
    bool active_ = true, activeInTree_ = false, building_ = false, doomed_ = false;
};

}  // namespace zorvan
