/*
 * Limits what can be tapped during a tutorial. One component switches a single receiver on for the
 * entry and the exit; the other lays a hole over its target and stretches four blockers around it,
 * once the frame has ended. Both pass on the tutorial's report action, which it needs in order to
 * proceed.
 */
#include "Game/Tutorial/TutorialBlockers.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/Widgets/UIRayCastReciever.h"

namespace zorvan {

void TutorialComponentBlock::StartComponent(Tutorial&, Action afterAnimationCallback) {
    Block(true);
    ReportStart(afterAnimationCallback);
}

void TutorialComponentBlock::EndComponent(Action afterAnimationCallback) {
    // The block may have been lifted after the entry, so it is set again for the exit.
    Block(true);
    ReportEnd(afterAnimationCallback);
}

void TutorialComponentBlock::Block(bool blocking) {
    if (Blocker) Blocker->SetEnabled(blocking);
}

void TutorialComponent_RCMask::OnEnable() {
    // A hole that lost its target would leave the player with nothing to tap.
    ResolutionChecker::OnScreenResolutionChanged.Add(this, [this] { Start(PlaceAfterLayout(Action())); });
}

void TutorialComponent_RCMask::OnDisable() {
    TutorialComponent::OnDisable();
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
}

void TutorialComponent_RCMask::StartComponent(Tutorial&, Action afterAnimationCallback) {
    Start(PlaceAfterLayout({this, [this, afterAnimationCallback] { ReportStart(afterAnimationCallback); }}));
}

Routine TutorialComponent_RCMask::PlaceAfterLayout(Action then) {
    co_await EndOfFrame();
    if (Mask && Mask->Parent()) {
        PlaceHole();
        PlaceBlockers();
    }
    // Runs even when there was no mask to place; otherwise the tutorial would wait for this report
    // forever.
    then();
}

void TutorialComponent_RCMask::PlaceHole() {
    Rect& hole = Mask->rect;
    if (_Target.ImSet()) {
        // A world target gives only its position, and the hole keeps the size it had.
        if (_Target.IsInterface()) hole.SetSize(_Target.GetObject()->rect.Size());
        hole.SetWorldPosition(GiveMeCorrectPosition(_Target));
    }
    const Vec2 room = Mask->Parent()->rect.Size();
    if (room.x <= 0 || room.y <= 0) return;
    const Vec2 perUnit{1 / room.x, 1 / room.y};
    // Turns pixel offsets into fractions of the parent: in one 1000 wide, an anchor at 0.5 with an
    // offset of -100 becomes 0.4. The offsets can then be zeroed without moving the hole.
    hole.SetAnchors(hole.AnchorMin() + hole.OffsetMin() * perUnit, hole.AnchorMax() + hole.OffsetMax() * perUnit);
    hole.SetOffsets({}, {});
}

void TutorialComponent_RCMask::PlaceBlockers() {
    if (Blockers.size() != 4) return Trace::LogError("TutorialComponent_Blocker: No hay 4 blockers!");
    const Vec2 min = Mask->rect.AnchorMin(), max = Mask->rect.AnchorMax();
    // They reach a whole parent beyond each edge, so the middle of the hole lies at this fraction of their length.
    const Vec2 middle = ((min + max) / 2 + Vec2{1, 1}) / 3;
    // Each pivot lies on the hole's edge, level with its middle. For a hole from 0.2 to 0.4 in
    // height, middle.y is (0.3 + 1) / 3 = 0.433, and 0.433 of a length of 3 starting at -1 is 0.3
    // again.
    Blockers[0]->rect.SetAnchors({max.x, -1}, {2, 2}).SetPivot({0, middle.y});
    Blockers[1]->rect.SetAnchors({-1, -1}, {min.x, 2}).SetPivot({1, middle.y});
    Blockers[2]->rect.SetAnchors({-1, max.y}, {2, 2}).SetPivot({middle.x, 0});
    Blockers[3]->rect.SetAnchors({-1, -1}, {2, min.y}).SetPivot({middle.x, 1});
    for (const auto& blocker : Blockers) blocker->rect.SetOffsets({}, {});
}

}  // namespace zorvan
