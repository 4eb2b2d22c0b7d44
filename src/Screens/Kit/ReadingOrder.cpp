/*
 * Switches a row between left-to-right and right-to-left by mirroring rects, text alignment and
 * arrows in place. Translate compares the direction of the language with mirrored_ and calls
 * Mirror when they differ. Mirror is a toggle: a second call undoes the first, so mirrored_ has to
 * agree with the state the objects are in.
 */
#include "Screens/Kit/ReadingOrder.h"

#include "Engine/Layout/LayoutGroups.h"
#include "Engine/Scene/Changes.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/VantuLocalization/LanguageFollowing.h"

namespace zorvan::kit {
namespace {

/// Puts it where it would be in its parent seen in a mirror, and has its text lean the other way.
void MirrorPart(SceneObject& part) {
    Rect& rect = part.rect;
    const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot(), position = rect.Position();
    // The anchors also trade places, so that min stays below max: 0.1 to 0.3 becomes 0.7 to 0.9.
    rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect.SetPivot({1 - pivot.x, pivot.y}).SetPosition({-position.x, position.y});
    if (Text* text = part.Get<Text>()) {
        TextStyle style = text->Style();
        style.alignment.x = 1 - style.alignment.x;
        text->SetStyle(std::move(style));
    }
}

}  // namespace

void ReadingOrder::Translate(Language language) {
    if (language == Language::Unknown) language = Localization::SelectedLanguage();
    if (ReadsRightToLeft(language) != mirrored_) Mirror();
}

void ReadingOrder::Mirror() {
    mirrored_ = !mirrored_;
    for (const Handle<SceneObject>& arrow : arrows) {
        if (arrow) arrow->rect.SetScale(arrow->rect.Scale() * Vec2{-1, 1});
    }
    auto* stack = Object().Get<StackLayout>();
    // A horizontal stack places the children itself, so its order is reversed and a new layout
    // requested instead of moving them one by one.
    if (parts.empty() && stack && stack->axis == Axis::Horizontal) {
        stack->reversed = !stack->reversed;
        Changes::Layout();
    } else if (parts.empty()) {
        for (SceneObject* child : Object().Children()) MirrorPart(*child);
    }
    for (const Handle<SceneObject>& part : parts) {
        if (part) MirrorPart(*part);
    }
}

void ReadingOrder::OnEnable() {
    FollowLanguage(*this);
}

// Leaves the row as it stands; mirrored_ still tells the next Translate which way it faces.
void ReadingOrder::OnDisable() {
    StopFollowingLanguage(*this);
}

ReadingOrder& InReadingOrder(SceneObject& holder, std::vector<Handle<SceneObject>> parts,
                             std::vector<Handle<SceneObject>> arrows) {
    ReadingOrder& order = holder.Add<ReadingOrder>();
    order.parts = std::move(parts);
    order.arrows = std::move(arrows);
    return order;
}

}  // namespace zorvan::kit
