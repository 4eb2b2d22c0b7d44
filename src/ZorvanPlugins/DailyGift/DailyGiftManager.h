#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/DailyGift/DailyGift.h"
#include "ZorvanPlugins/TimeSystem/TimeState.h"

namespace zorvan {

class DailyGiftManager;
enum class DailyGiftType;
struct DailyGiftSettings;

/// Pays one gift of a schedule each day. The moment of the last gift is stamped in the profile, in online time
/// whenever that can be had, so that setting the device's clock forward brings no gift.
class DailyGiftManager_Template : public SingletonNonPersistant<DailyGiftManager> {
public:
    static constexpr auto prefsPathFromResources = "DailyGiftSettings";

    /// The stamp of the last gift is waiting for online time, and no gift is given.
    static inline bool DailyBlocked = false;
    static inline Event<const DailyGift&> OnGift;

    DailyGiftManager_Template();

    virtual void Initialize(std::shared_ptr<DailyGiftSettings> asset);
    const DailyGiftSettings& settings() const { return *DailyGiftSettings_Object; }
    DailyGiftType Type() const;
    /// Seconds.
    double GiftPeriod() const;
    /// Above 0, a skipped calendar day starts the schedule again.
    virtual int ResetOnFail() const = 0;

    const std::vector<DailyGift>& DailyGiftScheduleList();
    /// 0 when the profile's lies outside the schedule.
    int NextGiftIndex();
    /// Nothing when the schedule is empty.
    std::optional<DailyGift> NextGift();

    /// Answers at once, or when online time has arrived. Checks that overlap share one request.
    void IsGiftReady(Callback<bool> callback);
    /// The last answer; false until there is one.
    bool Instant_Gift_Rdy();
    bool isGiftReady_Time(const TimeState& tnow, const TimeState& tthen, bool AvoidOnline);
    /// By the device's clock; zero or less once a period is over.
    Duration TimeToNextGift() const;

    /// These give the next gift, ready or not: from a chest, and directly. Nothing while `DailyBlocked`.
    virtual std::optional<DailyGift> GivePlayerDailyGift(bool AnimateParticles);
    std::optional<DailyGift> GivePlayerDailyGift_fromMarket(std::optional<Vec2> start = {});
    static void FireActiveDailyGift(bool active);

    /// Stamps now: by the device's clock at once, and again when online time answers.
    void UpdateLastGivenTime();
    /// Moves a stamp of the device's clock to online time, if that can be had.
    void TryTransformTimeToOnline();

    /// Takes off the time of day, all but what is finer than a millisecond.
    static Moment ClampToDays(Moment moment);
    static Duration SecondsToTimeSpan(double seconds) { return Duration::FromSeconds(seconds); }

protected:
    /// A reward string for each day, joined by commas.
    virtual std::string DailyGifts_Serialized() const = 0;
    virtual void DoSchedule();
    /// Has the loading screen wait for a check.
    virtual void SetUpAutoCheck();
    void AutoCheck(Action callback);

private:
    /// `handler` gets the time, and whether it is online time.
    void AskForTime(Callback<const DateTime_Online&, bool> handler);
    void AnswerReadiness(const TimeState& now, bool avoidOnline, const Callback<bool>& callback);
    Duration timeToNextGift_calendarday() const;
    Duration timeToNextGift_count() const;
    void AdvanceSchedule(bool restartAtEnd);
    static void Announce(const DailyGift& gift);

    std::shared_ptr<DailyGiftSettings> DailyGiftSettings_Object;
    std::optional<std::vector<DailyGift>> _DailyGiftScheduleList;
    std::optional<bool> _instant_Gift_Rdy;
    Event<const DateTime_Online&, bool> waitingForTime_;
    bool askingForTime_ = false;
};

/// The game's schedule.
class DailyGiftManager : public DailyGiftManager_Template {
public:
    void Initialize(std::shared_ptr<DailyGiftSettings> asset) override;
    int ResetOnFail() const override { return 0; }
    /// Builds the schedule again, a second after the remote values have first been updated.
    void UpdateData();

    void OnDisable() override;

private:
    std::string DailyGifts_Serialized() const override { return "50,150,300,500,1000"; }
};

}  // namespace zorvan
