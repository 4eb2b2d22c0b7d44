#pragma once

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// For components that know how large their object would like to be.
class HasPreferredSize {
public:
    virtual ~HasPreferredSize() = default;

    virtual Vec2 PreferredSize() = 0;
};

/// Base of the components that size their object or place its children. They run before drawing in every frame in
/// which a size, a text or the tree has changed; call `Changes::Layout` after changing a field of a live one.
class Layout : public Component {
public:
    /// Lays out everything that is due, now.
    static void Update();

    /// Also callable directly, to lay out one object at once.
    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its object the preferred size of the text or layout group beside it, plus a margin.
class SizeFitter : public Layout {
public:
    explicit SizeFitter(bool fitWidth = false, bool fitHeight = true) : fitWidth(fitWidth), fitHeight(fitHeight) {}

    bool fitWidth, fitHeight;
    Vec2 margin;

    void Apply() override;

protected:
    /// The object's size has changed, for whatever reason.
    virtual void OnSizeChanged() {}

private:
    Vec2 lastSize_;
};

/// Layout groups leave an object with this component where it is.
class IgnoreLayout : public Component {};

}  // namespace zorvan
