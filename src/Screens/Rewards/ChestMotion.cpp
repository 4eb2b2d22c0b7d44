/*
 * Plays the chest's show on one animator with two layers. Layer 0 runs from Hidden through Drop, a
 * wait that may be skipped, Rattle and Burst to Leave, and its clips call back into the pop-up at
 * set times. Layer 1 shows or hides the reward panel beside it. Named conditions steer both.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Rewards/ChestParts.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"

namespace zorvan {
namespace {

/// Also undoes all that a show has done.
Clip ChestHidden(const ChestParts& parts) {
    Clip clip;
    // A part that a later clip switches on belongs in this list, or it would still show at the
    // next drop.
    for (SceneObject* part : {&parts.light, &parts.opened, &parts.opening, &parts.collecting}) clip.Active(*part, 0);
    return clip.Alpha(parts.backdrop, 0).Alpha(parts.all, 0).Scale(parts.all.Object(), 1).Rotation(parts.chest, 0);
}

Clip ChestDrop(const ChestParts& parts) {
    // Starting from ChestHidden clears an earlier show before the chest falls. The chest lands at
    // 0.25 and the squash is timed around that: 0.9 wide by 1.1 high at 0.23, 1.16 by 0.8 at 0.3,
    // and back to 1 at 0.44.
    return ChestHidden(parts)
        .Alpha(parts.backdrop, {{0, theme::Dim.a}, {0.2f, 1}})
        .Alpha(parts.all, {{0, 0}, {0.08f, 1}})
        .Scale(parts.title, {{0.1f, 0}, {0.42f, 1, Ease::OutBack}})
        .MoveY(parts.chest, {{0, 1300}, {0.25f, 0, Ease::In}})
        .ScaleX(parts.chest, {{0.23f, 0.9f}, {0.3f, 1.16f, Ease::Out}, {0.44f, 1, Ease::OutBack}})
        .ScaleY(parts.chest, {{0.23f, 1.1f}, {0.3f, 0.8f, Ease::Out}, {0.44f, 1, Ease::OutBack}});
}

Clip ChestWait(ChestPopUp& popUp, const ChestParts& parts) {
    // The shake ends at 1.1 of a loop of 2, so the chest rests between shakes. WaitForTap adds the
    // opening button to this clip; in WaitForChoice it stays off, as Drop left it.
    return Clip(2)
        .Rotation(parts.chest, {{0.6f, 0}, {0.7f, 3}, {0.85f, -3}, {1, 2}, {1.1f, 0}})
        .At(0, {&popUp, &ChestPopUp::ANIMATOR_SETCLICKABLE})
        .At(0.1f, {&popUp, &ChestPopUp::ANIMATOR_PlayChestShine})
        .Loop();
}

Clip ChestRattle(ChestPopUp& popUp, const ChestParts& parts) {
    // The swings grow from 3 to 6 degrees. The chest ends squashed at 1.14 by 0.84, the values
    // from which ChestBurst starts, so change both together.
    return Clip()
        .Active(parts.opening, 0)
        .Rotation(parts.chest, {{0, 0}, {0.06f, 3}, {0.14f, -4}, {0.22f, 5}, {0.3f, -6}, {0.38f, 6}, {0.46f, 0}})
        .ScaleX(parts.chest, {{0.3f, 1}, {0.55f, 1.14f}})
        .ScaleY(parts.chest, {{0.3f, 1}, {0.55f, 0.84f}})
        .At(0, {&popUp, &ChestPopUp::Animator_ShowFinalChestAnimation})
        .At(0.35f, {&popUp, &ChestPopUp::ANIMATOR_PlaySound});
}

Clip ChestBurst(ChestPopUp& popUp, const ChestParts& parts) {
    // The step at 0.4 holds back the button that sends the rewards away until they have nearly
    // risen, which takes 0.45.
    return Clip()
        .Active(parts.opened, 1)
        .Active(parts.light, 1)
        .Active(parts.collecting, {{0, 0}, {0.4f, 1, Ease::Step}})
        .Scale(parts.light, {{0, 0.2f}, {0.4f, 1, Ease::OutBack}})
        .ScaleX(parts.chest, {{0, 1.14f}, {0.09f, 0.92f, Ease::Out}, {0.35f, 1, Ease::OutBack}})
        .ScaleY(parts.chest, {{0, 0.84f}, {0.09f, 1.16f, Ease::Out}, {0.35f, 1, Ease::OutBack}})
        .Scale(parts.rewards, {{0, 0}, {0.45f, 1, Ease::OutBack}})
        .MoveY(parts.rewards, {{0, -540}, {0.45f, 0, Ease::OutBack}})
        .At(0, {&popUp, &ChestPopUp::ANIMATOR_ShowRewards})
        .At(0.3f, {&popUp, &ChestPopUp::ANIMATOR_PlayTopShine})
        .At(0.6f, {&popUp, &ChestPopUp::ANIMATOR_PlayButtonShine})
        .At(0.1f, {&popUp, &ChestPopUp::ANIMATOR_Rewards_Opened});
}

Clip ChestLeave(ChestPopUp& popUp, const ChestParts& parts) {
    return Clip()
        .Alpha(parts.backdrop, {{0.05f, 1}, {0.22f, 0}})
        .Alpha(parts.all, {{0, 1}, {0.18f, 0}})
        .Scale(parts.all.Object(), {{0, 1}, {0.2f, 0.85f, Ease::In}})
        .AtEnd({&popUp, &ChestPopUp::ANIMATOR_CLOSEPOPUP});
}

void AddChestShow(AnimatorLayer& show, ChestPopUp& popUp, const ChestParts& parts) {
    show.State("Hidden", ChestHidden(parts))
        .State("Drop", ChestDrop(parts))
        .State("WaitForTap", ChestWait(popUp, parts).Active(parts.opening, 1))
        .State("WaitForChoice", ChestWait(popUp, parts))
        .State("Rattle", ChestRattle(popUp, parts))
        .State("Burst", ChestBurst(popUp, parts))
        .State("Leave", ChestLeave(popUp, parts));
    show.Go("Hidden", "Drop").If("Claim");
    show.Go("Hidden", "Drop").If("Rewarded");
    // Instant skips the wait and Claim waits for a tap. The last way out of Drop has no condition
    // and catches the rest.
    show.Go("Drop", "Rattle").AfterClip().If("Instant");
    show.Go("Drop", "WaitForTap").AfterClip().If("Claim");
    show.Go("Drop", "WaitForChoice").AfterClip();
    show.Go("WaitForTap", "Rattle").If("Open");
    show.Go("WaitForChoice", "Rattle").If("Open");
    show.Go("Rattle", "Burst").AfterClip();
    // Open serves twice: true ends a wait, and false lets the show leave once the burst has
    // played.
    show.Go("Burst", "Leave").AfterClip().If("Open", false);
}

}  // namespace

void AnimateChest(ChestPopUp& popUp, const ChestParts& parts) {
    // On game time, so that a chest that was earned by a video waits until the video has closed.
    Animator& animator = popUp.Object().Add<Animator>();
    popUp.MainAnimator = animator;
    AddChestShow(animator.Layer(0), popUp, parts);

    // The pop-up needs its reward panel before this call, because it is dereferenced here.
    SceneObject& panel = popUp.myRewardPanel->Object();
    AnimatorLayer& choice = animator.Layer(1);
    // The first state leaves the panel alone: hiding it, even on the way to showing it, would drop its offer.
    choice.State("Undecided")
        .State("NoChoice", Clip().Active(panel, 0))
        .State("Choice", Clip().Active(panel, 1).Scale(panel, {{0.25f, 0}, {0.55f, 1, Ease::OutBack}}));
    // Rewarded also starts the drop on layer 0, so the panel begins to grow at 0.25, just as the
    // chest lands.
    choice.GoFromAny("Choice").If("Rewarded");
    choice.GoFromAny("NoChoice").If("Rewarded", false);
}

}  // namespace zorvan
