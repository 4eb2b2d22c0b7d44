#include "Scenarios/Looks/Flaws.h"

#include "Engine/Input/Screen.h"
#include "Engine/Lettering/Lettering.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Inspection.h"
#include "Engine/UI/Text.h"
#include "Platform/Device.h"
#include "Screens/Kit/Theme.h"
#include "ZorvanPlugins/Settings/LangSlate.h"

namespace zorvan {
namespace {

/// The simulated notch and a phone on its side shrink everything, and are left out.
bool IsShrunk() {
    return platform::device.facts.developer || Screen::Width() > Screen::Height();
}

/// Some things breathe.
constexpr float Leeway = 1.02f;

/// Canvas units to a local one.
Vec2 ScaleOf(const InspectedItem& item) {
    if (IsShrunk()) return {100, 100};
    const Vec2 size = item.object->rect.Size(), shown = item.box.Size() * Leeway / Screen::FitScale();
    return {shown.x / size.x, shown.y / size.y};
}

bool IsUntranslated(const std::string& text) {
    const bool hasKey = text.starts_with('<') && !text.starts_with("<size=");
    return hasKey || text.find("[er") != std::string::npos || text.find("#1#") != std::string::npos;
}

bool LeavesScreen(Text& text, const Box& pixels) {
    if (text.Object().GetAbove<Mask>()) return false;
    const Box box = text.GetRect().LocalBox(), letters = text.GetLayout().bounds;
    const Vec2 scale{pixels.Width() / box.Width(), pixels.Height() / box.Height()};
    const Vec2 min = pixels.min + (letters.min - box.min) * scale, max = min + letters.Size() * scale;
    return min.x < 0 || min.y < 0 || max.x > Screen::Size().x || max.y > Screen::Size().y;
}

const char* FlawOf(Text& text, const InspectedItem& item) {
    if (text.GetLayout().fontSize * ScaleOf(item).y < theme::SmallestText) return "is too small";
    if (text.Style().literal) return nullptr;
    if (IsUntranslated(text.GetText())) return "is not translated";
    if (text.Overflows()) return "overflows";
    if (Lettering::Fitted(text.GetText(), text.Style(), text.GetRect().Size())->metrics.brokeWord) {
        return "breaks a word";
    }
    return LeavesScreen(text, item.box) ? "leaves the screen" : nullptr;
}

/// Measured where a finger lands, rather than by the picture: a target may reach beyond it, and a neighbour may cover
/// part of it.
bool IsHardToHit(const InspectedItem& item) {
    // A row of the language list may be lower, and also shrinks as it fades.
    if (item.object->Get<LangSlate>()) return item.object->rect.Size().y < LangSlate::UnselectedHeight;
    const Vec2 reach = item.reach * Leeway / Screen::FitScale();
    return !IsShrunk() && std::min(reach.x, reach.y) < theme::SmallestTapTarget;
}

}  // namespace

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    for (const InspectedItem& item : Inspect()) {
        if (item.tappable && IsHardToHit(item)) flaws.push_back(item.object->Path() + " is too small to tap");
        Text* text = item.object->Get<Text>();
        if (const char* flaw = text ? FlawOf(*text, item) : nullptr) {
            flaws.push_back(item.object->Path() + " " + flaw + ": " + text->GetText());
        }
    }
    return flaws;
}

}  // namespace zorvan
