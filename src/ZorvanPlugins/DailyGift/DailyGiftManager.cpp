/*
 * Keeps the schedule and pays gifts from it. The profile's NextGiftIndex is the one record of the
 * position: both giving methods read the gift there, move the index on, stamp the time and
 * announce the gift. Stamping blocks further gifts until the time request has answered. The
 * derived manager supplies the serialized days and rebuilds the list after a remote update.
 */
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSettings.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager_Template.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"

namespace zorvan {

DailyGiftManager_Template::DailyGiftManager_Template()
    : DailyGiftSettings_Object(std::make_shared<DailyGiftSettings>()) {}

void DailyGiftManager_Template::Initialize(std::shared_ptr<DailyGiftSettings> asset) {
    // A null asset leaves the default settings from the constructor in place, so settings() has an
    // object to refer to.
    if (asset) DailyGiftSettings_Object = std::move(asset);
    DoSchedule();
    // Comes before the automatic check, so that a new player's check already sees this stamp and
    // the first gift has to be waited for.
    if (!settings().StartsReclaimable && GameFlow::CurrentProfile()->NewProfile) UpdateLastGivenTime();
    SetUpAutoCheck();
}

DailyGiftType DailyGiftManager_Template::Type() const {
    return settings().Type;
}

double DailyGiftManager_Template::GiftPeriod() const {
    return settings().DailyGiftPeriod;
}

void DailyGiftManager_Template::DoSchedule() {
    // Starts from an empty list, so a rebuild does not append to the old days. References to days
    // of the old list do not survive it.
    _DailyGiftScheduleList.emplace();
    for (const std::string& day : Split(DailyGifts_Serialized(), ',')) _DailyGiftScheduleList->emplace_back(day);
}

const std::vector<DailyGift>& DailyGiftManager_Template::DailyGiftScheduleList() {
    if (!_DailyGiftScheduleList) DoSchedule();
    return _DailyGiftScheduleList.value();
}

int DailyGiftManager_Template::NextGiftIndex() {
    const int index = GameFlow::CurrentProfile() ? GameFlow::CurrentProfile()->NextGiftIndex : 0;
    // With five days a saved 4 stands, while a saved 5 or -1 counts as 0. This also covers a
    // schedule that has become shorter than the saved index.
    return index >= 0 && index < std::ssize(DailyGiftScheduleList()) ? index : 0;
}

std::optional<DailyGift> DailyGiftManager_Template::NextGift() {
    if (DailyGiftScheduleList().empty()) return std::nullopt;
    return DailyGiftScheduleList()[NextGiftIndex()];
}

std::optional<DailyGift> DailyGiftManager_Template::GivePlayerDailyGift(bool) {
    // A copy, taken before the index moves, so it is still the gift being paid when it is
    // announced and returned.
    const std::optional<DailyGift> gift = NextGift();
    if (DailyBlocked || !gift) return std::nullopt;
    ChestPopUp::Give(gift->Rewards, "<DAILYGIFT>");
    AdvanceSchedule(settings().RestartListOnFinish);
    Announce(*gift);
    return gift;
}

std::optional<DailyGift> DailyGiftManager_Template::GivePlayerDailyGift_fromMarket(std::optional<Vec2>) {
    const std::optional<DailyGift> gift = NextGift();
    if (DailyBlocked || !gift) return std::nullopt;
    AdvanceSchedule(true);
    RewardData::GiveRewardsToPlayer(gift->Rewards);
    Announce(*gift);
    GEvent_Day_DailyGiftRecieved{.Gift = &*gift, .index = NextGiftIndex()}.FireEvent(
        "DailyGift: Gift was given to the player");
    return gift;
}

void DailyGiftManager_Template::AdvanceSchedule(bool restartAtEnd) {
    const int index = NextGiftIndex();
    const bool wasLast = index + 1 == std::ssize(DailyGiftScheduleList());
    // With five days, 3 becomes 4. From 4 it goes to 0 if the list restarts, or else stays at 4
    // and the last gift repeats.
    GameFlow::CurrentProfile()->NextGiftIndex = !wasLast ? index + 1 : restartAtEnd ? 0 : index;
    UpdateLastGivenTime();
}

// Called after the schedule has advanced, so a listener that asks the manager sees the state after
// this gift.
void DailyGiftManager_Template::Announce(const DailyGift& gift) {
    OnGift.Raise(gift);
    FireActiveDailyGift(false);
}

void DailyGiftManager_Template::FireActiveDailyGift(bool active) {
    GEvent_IAPS_DailyGift{.active = active}.FireEvent("Activamos el daily gift");
}

void DailyGiftManager_Template::SetUpAutoCheck() {
    const Action finish(Nobody, [] { LoadingScreenManager::WaitForOthers_Finisher(); });
    LoadingScreenManager::WaitForOthers_AddStarter({this, [this, finish] { AutoCheck(finish); }});
}

void DailyGiftManager_Template::AutoCheck(Action callback) {
    IsGiftReady({this, [callback](bool ready) {
                     Log::Info(ready ? "DailyGift is ready" : "DailyGift is NOT ready");
                     // Runs for either answer, or a gift that is not ready would hold up the
                     // loading screen.
                     callback();
                 }});
}

void DailyGiftManager::Initialize(std::shared_ptr<DailyGiftSettings> asset) {
    DailyGiftManager_Template::Initialize(std::move(asset));
    RemoteConfigManager_Template::OnUpdated.Add(this, &DailyGiftManager::UpdateData);
}

void DailyGiftManager::UpdateData() {
    After(1, [this] { DoSchedule(); });
    // Makes this a one-time rebuild: the next updates no longer reach this object.
    RemoteConfigManager_Template::OnUpdated.RemoveAll(this);
}

void DailyGiftManager::OnDisable() {
    RemoteConfigManager_Template::OnUpdated.RemoveAll(this);
}

}  // namespace zorvan
