/*
 * Draws one day of the schedule with its rewards. The day's state follows from the manager's next
 * index and its last readiness answer; it picks the look, the height and the parent that the
 * reward tiles are put under. Tiles come from a pool that the three looks share. Each tile then
 * writes its own amount, as a duration for boosters.
 */
#include "ZorvanPlugins/DailyGift/DailyGiftSlate.h"

#include <fmt/core.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/BasicTools/SlatePool.h"
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

/// "45 minutes", "1:30 hour". A minute short of an hour counts as that hour.
std::string BoosterTime(int totalMinutes) {
    // 59 becomes 1 hour and 119 becomes 2 hours, while 90 stays at 1 hour and 30 minutes.
    const bool roundsUp = totalMinutes % 60 == 59;
    const int hours = totalMinutes / 60 + roundsUp, minutes = roundsUp ? 0 : totalMinutes % 60;
    if (hours <= 0) {
        return fmt::format("{} {}", minutes, Localization::Translate(minutes < 2 ? "<MINUTE>" : "<MINUTES>"));
    }
    // Minutes are padded to two digits, so 65 reads 1:05, and are left out when zero. The hours
    // alone choose between singular and plural.
    return fmt::format("{}{} {}", hours, minutes > 0 ? fmt::format(":{:02}", minutes) : "",
                       Localization::Translate(hours < 2 ? "<HOUR>" : "<HOURS>"));
}

}  // namespace

void DailyReward_Slate::Initialize(const std::optional<RewardData>& data) {
    if (Load(data)) ActivateSlate(false);
}

void DailyReward_Slate::ActivateSlate(bool VideoAd_watched) {
    myCG->SetAlpha(1);
    const bool isTime = myData.Currency_Key == "Booster";
    myAmountText->SetText(isTime ? BoosterTime(myData.Amount) : myData.AmountText(VideoAd_watched));
}

void DailyGiftSlate::Initialize(int index, const DailyGift& Gift, ClickHandler callbackOnClick,
                                const Action& initFinished) {
    myIndex = index;
    // A copy, because a rebuild of the schedule destroys the days that Gift may refer to.
    myGift = Gift;
    myState = DecideState(index);
    const bool ready = myState == DailyGiftStateEnum::ToOpen, past = myState == DailyGiftStateEnum::Opened;
    // The empty handler is what makes the other days ignore taps: Clicked returns before the
    // sound.
    OnClick = ready ? std::move(callbackOnClick) : nullptr;
    CurrentGO->SetActive(ready);
    PastGO->SetActive(past);
    UpcomingGO->SetActive(!ready && !past);
    Extensions::SetHeight(GetRect(), ready ? TodayHeight : OtherDayHeight);
    // Must come before the spawning, or a reused slate would show the rewards of its former day
    // next to the new ones.
    DestroyAll();
    SpawnRewards(myState);
    for (const auto& text : DayTexts) text->SetText(std::to_string(index + 1));
    initFinished();
}

DailyGiftStateEnum DailyGiftSlate::DecideState(int index) {
    using enum DailyGiftStateEnum;
    const Handle gifts = DailyGiftManager::i();
    // With 2 as the next index, days 0 and 1 are Opened and 3 onwards are Locked. Only day 2
    // depends on readiness.
    if (const int next = gifts->NextGiftIndex(); index != next) return index < next ? Opened : Locked;
    // Reads false until a first answer exists, so the day is then LockedIsNext. A later answer
    // does not change the state until the slate is initialized again.
    return gifts->Instant_Gift_Rdy() ? ToOpen : LockedIsNext;
}

void DailyGiftSlate::SpawnRewards(DailyGiftStateEnum type) {
    for (const RewardData& reward : myGift.Rewards) GiveMe_Reward_Slate(type).Initialize(reward);
}

DailyReward_Slate& DailyGiftSlate::GiveMe_Reward_Slate(DailyGiftStateEnum type) {
    using enum DailyGiftStateEnum;
    SceneObject& parent = *(type == ToOpen ? Spawn_Current : type == Opened ? Spawn_Past : Spawn_UpComing);
    DailyReward_Slate& tile = slates::Take(Pool_Reward, Original_Reward, parent);
    // A tile from the pool may still hang under the parent of another look.
    tile.Object().SetParent(parent);
    return tile;
}

void DailyGiftSlate::DestroyAll() {
    slates::FreeAll(Pool_Reward);
}

void DailyGiftSlate::Clicked() {
    if (!OnClick) return;
    SoundSystem::Play("click");
    OnClick(myIndex, myGift, *this);
}

}  // namespace zorvan
