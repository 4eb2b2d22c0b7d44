/*
 * Runs one offer at a time, from an Initialize overload to a single answer. The overloads end in
 * Offer, which resets what the last offer left, subscribes to a rewarded video unit, draws the
 * amounts and reports the offer. After that a press on the normal button, or the unit's completed
 * event a frame later, leads to ClosePanel, which runs the callback. The flag offering_ ties these
 * together: Offer sets it, and ClosePanel does nothing once it is cleared.
 */
#include "ZorvanPlugins/Rewards/RewardPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Controllers/GameController.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/RouletteData.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

// A session that is still marked NewSession doesn't count, so the last level ID is reported then,
// as when there is no session.
int LevelOfOffer() {
    const LevelSession* session = GameFlow::i() ? GameFlow::i()->CurrentSession.get() : nullptr;
    return session && !session->NewSession ? session->Parameters.ID : GameController::LastIDLevel;
}

void GreyOut(const std::vector<Handle<Graphic>>& graphics, Color grey, std::vector<Color>& saved) {
    // Colours that are saved already are the true ones.
    if (!saved.empty()) return;
    // Colours are saved in the order of the graphics, because RestoreColors pairs them by index.
    for (const auto& graphic : graphics) {
        saved.push_back(graphic->GetColor());
        graphic->SetColor(grey);
    }
}

// With nothing saved this changes nothing, so it can run without a GreyOut before it. Clearing the
// list lets the next GreyOut save afresh.
void RestoreColors(const std::vector<Handle<Graphic>>& graphics, std::vector<Color>& saved) {
    for (std::size_t i = 0; i < std::min(graphics.size(), saved.size()); ++i) graphics[i]->SetColor(saved[i]);
    saved.clear();
}

}  // namespace

// Reads Analytics_Origin and RouletteID from the panel, so both must be set for the current offer
// before this is called.
template <class Payload>
void RewardPanel::Report(std::string description) const {
    Payload{.ThrowAnalytics = true, .origin = Analytics_Origin, .levelID = LevelOfOffer(), .RouletteID = RouletteID}
        .FireEvent(std::move(description));
}

void RewardPanel::OnWake() {
    RewardedButton->OnClick.Add(this, &RewardPanel::RewardButtonClicked);
    NormalButton->OnClick.Add(this, &RewardPanel::NormalClicked);
}

// Clearing offering_ drops the answer: a payment that still comes through finds ClosePanel closed.
void RewardPanel::OnDisable() {
    offering_ = false;
    UnSubscribe();
}

void RewardPanel::Initialize(int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                             const std::string& analyticsOrigin) {
    Initialize(rewardAmount, std::move(callback), analyticsOrigin, ImageDictionary::GetImage(CurrencySprite_key));
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                             const std::string& analyticsOrigin) {
    Initialize(normalAmount, rewardAmount, std::move(callback), analyticsOrigin,
               ImageDictionary::GetImage(CurrencySprite_key));
}

void RewardPanel::Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                             Sprite CurrencySprite) {
    // A panel that served the wheel before would otherwise report that wheel's ID with this offer.
    RouletteID.reset();
    Offer(std::nullopt, rewardAmount, std::move(callback), analyticsOrigin, CurrencySprite);
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                             Sprite CurrencySprite) {
    RouletteID.reset();
    Offer(normalAmount, rewardAmount, std::move(callback), analyticsOrigin, CurrencySprite);
}

void RewardPanel::Initialize(const Roulette_Loot& sliceData, std::optional<int> rouletteID,
                             Callback<const Roulette_Loot&, bool> callback, const std::string& analyticsOrigin) {
    // A slice without a reward is offered as a default one, with both amounts 0.
    const RewardData prize = sliceData.Reward() ? *sliceData.Reward() : RewardData();
    // Set anew for every slice, so a factor of 1 also undoes the enlargement of an earlier one.
    adjust = UseAdjust && std::ranges::count(AdjustOn, prize.Currency_Key) > 0 ? AdjustFactor : 1;
    for (const auto& icon : {CurrencyImage_Rewarded, CurrencyImage_Normal}) {
        if (icon) icon->GetRect().SetScale(adjust);
    }
    RouletteID = rouletteID;
    // The slice is captured by value, since the answer comes long after the caller's reference may
    // be gone. The amount is dropped because the slice carries both.
    const Answer answer(this, [sliceData, callback](int, bool watched) { callback(sliceData, watched); });
    Offer(prize.Amount, prize.VideoRewarded_Amount, answer, analyticsOrigin,
          ImageDictionary::GetImage(prize.RewardSprite_Key));
}

void RewardPanel::Offer(std::optional<int> normalAmount, int rewardAmount, Answer callback, const std::string& origin,
                        const Sprite& sprite) {
    // A payment still pending from the last offer would call ClosePanel after offering_ is true
    // again, and so answer the new offer.
    payment_.Stop();
    offering_ = true;
    userRewarded = false;
    Analytics_Origin = origin;
    _callback = std::move(callback);
    _myReward = rewardAmount;
    _myNormalAmount = normalAmount.value_or(0);
    // What counts is whether a normal amount was given, not its size: a normal amount of 0 still
    // uses "default" and shows the claim look.
    Subscribe(AdManager::GetRewarded(normalAmount ? "default" : RewardAlias));

    // OnDisable doesn't bring the colours back, so a panel disabled while loading is still grey
    // here.
    ShowLoading(false);
    Setinteractable(true);
    Normal_Claim_GO->SetActive(normalAmount.has_value());
    Normal_Continue_GO->SetActive(!normalAmount);
    RewardAmountText->SetText(std::to_string(rewardAmount));
    if (normalAmount && NormalAmountText) NormalAmountText->SetText(std::to_string(*normalAmount));
    for (const auto& icon : {CurrencyImage_Rewarded, CurrencyImage_Normal}) {
        if (icon && sprite) icon->SetSprite(sprite);
    }
    // Comes last, as the report reads the origin and the roulette ID of this offer.
    Report<GEvent_RewardedOptionGaveToPlayer>("RP: Player saw the option for a rewarded");
}

// Leaves the previous unit first, so that no handler is added twice or stays on a unit no longer
// in use. With a null unit only the normal button can answer.
void RewardPanel::Subscribe(Ad_Video_Rewarded* unit) {
    UnSubscribe();
    myRewarded = unit;
    if (!unit) return;
    unit->OnReward_UpdateUI_AdIsLoading.Add(this, &RewardPanel::Set_UI_Loading_Listener);
    unit->OnReward_UpdateUI_AdIsNotLoading.Add(this, &RewardPanel::Set_UI_NotLoading_Listener);
    unit->OnRewardedCompleted.Add(this, &RewardPanel::Rewarded_Listener);
    unit->OnRewardedClosed.Add(this, &RewardPanel::AdClosed_Listener);
    // The handlers are added before this call, so events raised during loading reach the panel.
    unit->LoadAd(false);
}

void RewardPanel::UnSubscribe() {
    if (!myRewarded) return;
    for (Event<>* event : {&myRewarded->OnReward_UpdateUI_AdIsLoading, &myRewarded->OnReward_UpdateUI_AdIsNotLoading,
                           &myRewarded->OnRewardedCompleted, &myRewarded->OnRewardedClosed}) {
        event->RemoveAll(this);
    }
}

void RewardPanel::ClosePanel(int amount, bool wasRewarded) {
    // The first caller wins. If the normal button is pressed in the frame before a payment, the
    // payment returns here and the callback isn't run twice.
    if (!std::exchange(offering_, false)) return;
    Set_UI_NotLoading_Listener();
    UnSubscribe();
    // Runs after UnSubscribe, which would otherwise remove the subscription of a new offer started
    // from the callback.
    _callback.RunOnce(amount, wasRewarded);
}

void RewardPanel::NormalClicked() {
    userRewarded = false;
    ClosePanel(_myNormalAmount, false);
}

// The buttons are locked before the unit is asked, and unlocked at once if it answers None.
// Otherwise they wait for the not-loading event, a close without reward, or ClosePanel.
void RewardPanel::RewardButtonClicked() {
    if (!offering_ || !myRewarded) return;
    userRewarded = false;
    SetInteractable(false);
    if (myRewarded->Check(false) == AdVideoBehaviourResponse::None) SetInteractable(true);
}

void RewardPanel::Rewarded_Listener() {
    userRewarded = true;
    Report<GEvent_PlayerWatchedRewarded>("RP: Player Watched a rewarded fully");
    // Closing right here would remove this handler from the event while that event is being
    // raised.
    payment_ = AfterFrame([this] { ClosePanel(_myReward, true); });
}

void RewardPanel::AdClosed_Listener() {
    // After a reward the buttons stay as they are until ClosePanel unlocks them, so the normal
    // amount can't be picked in between. Without one the offer is still open and the player may
    // choose again.
    if (!userRewarded) SetInteractable(true);
    Log::Info(userRewarded ? "AdClosed: user Rewarded" : "AdClosed: user not Rewarded");
}

void RewardPanel::Set_UI_Loading_Listener() {
    UI_Loading.Raise();
    ShowLoading(true);
}

// Also called by ClosePanel, so UI_NotLoading can be raised without a UI_Loading before it.
void RewardPanel::Set_UI_NotLoading_Listener() {
    UI_NotLoading.Raise();
    SetInteractable(true);
    ShowLoading(false);
}

void RewardPanel::ShowLoading(bool loading) {
    if (loading) {
        GreyOut(UI_To_greyout, GreyColor, oldColors);
        // A graphic belongs in one of the two lists only: in both, its first grey would be saved
        // here as its true colour.
        GreyOut(UI_To_greyout_dark, GreyColor_Dark, oldColors_dark);
    } else {
        RestoreColors(UI_To_greyout, oldColors);
        RestoreColors(UI_To_greyout_dark, oldColors_dark);
    }
    UILoadingGO->SetActive(loading);
    UINotLoading->SetActive(!loading);
}

void RewardPanel::Setinteractable(bool value) {
    _interactable = value;
    // A copy, so that the panel's own buttons aren't appended to the member on each call.
    std::vector buttons = ExtraInteractableButtons;
    buttons.insert(buttons.end(), {RewardedButton, NormalButton, BackPopUpButton});
    for (const auto& button : buttons) {
        if (button) button->SetInteractable(value);
    }
}

void RewardPanel::SetInteractable(bool active) {
    Setinteractable(active || !platform::device.http->IsReachable());
}

}  // namespace zorvan
