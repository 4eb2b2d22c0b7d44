#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Ad_Video_Rewarded;
class Graphic;
class Image;
class TButton;
class Text;
struct Roulette_Loot;

/// The choice that reward pop-ups embed: take what is offered, or watch a video for more. It answers once for each
/// `Initialize`, and not at all when it is disabled first.
class RewardPanel : public Component {
public:
    /// The amount, and whether the video was watched.
    using Answer = Callback<int, bool>;

    Handle<TButton> RewardedButton, NormalButton;
    /// Buttons of the pop-up that are interactable when the panel is.
    std::vector<Handle<TButton>> ExtraInteractableButtons;
    Handle<TButton> BackPopUpButton;
    Handle<Text> RewardAmountText, NormalAmountText;
    Handle<Image> CurrencyImage_Normal, CurrencyImage_Rewarded;
    /// The looks of the normal button, with an amount and without.
    Handle<SceneObject> Normal_Claim_GO, Normal_Continue_GO;

    /// How the panel looks while a video that the player asked for is loading.
    std::vector<Handle<Graphic>> UI_To_greyout, UI_To_greyout_dark;
    Color GreyColor, GreyColor_Dark;
    Handle<SceneObject> UILoadingGO, UINotLoading;
    Event<> UI_Loading, UI_NotLoading;

    /// The unit for offers of one amount.
    std::string RewardAlias = "default";
    /// For a slice of the wheel, the icons of the currencies in `AdjustOn` can be enlarged.
    bool UseAdjust = false;
    float AdjustFactor = 1.3f;
    std::vector<std::string> AdjustOn;
    std::string Analytics_Origin = "Chest";

    /// Offers an amount for a video, beside either a plain continue or a normal amount.
    virtual void Initialize(int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                            const std::string& analyticsOrigin);
    virtual void Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                            const std::string& analyticsOrigin);
    virtual void Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                            Sprite CurrencySprite);
    virtual void Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                            Sprite CurrencySprite);
    /// Offers the two amounts of a slice of the wheel, and answers with the slice and whether the video was watched.
    void Initialize(const Roulette_Loot& sliceData, std::optional<int> rouletteID,
                    Callback<const Roulette_Loot&, bool> callback, const std::string& analyticsOrigin);

    virtual void UnSubscribe();
    virtual void ClosePanel(int amount, bool wasRewarded);
    virtual void NormalClicked();
    virtual void RewardButtonClicked();

    bool interactable() const { return _interactable; }
    void Setinteractable(bool value);
    /// Without a network the panel stays interactable, so that a press can say why there is no video.
    virtual void SetInteractable(bool active);

    void OnWake() override;
    void OnDisable() override;

protected:
    virtual void AdClosed_Listener();
    virtual void Rewarded_Listener();
    virtual void Set_UI_Loading_Listener();
    virtual void Set_UI_NotLoading_Listener();

private:
    /// Without a normal amount the normal button is a plain continue.
    void Offer(std::optional<int> normalAmount, int rewardAmount, Answer callback, const std::string& origin,
               const Sprite& sprite);
    void Subscribe(Ad_Video_Rewarded* unit);
    void ShowLoading(bool loading);
    template <class Payload>
    void Report(std::string description) const;

    int _myReward = 0, _myNormalAmount = 0;
    Answer _callback;
    Handle<Ad_Video_Rewarded> myRewarded;
    bool userRewarded = false, _interactable = true;
    /// Initialised, and not yet answered.
    bool offering_ = false;
    std::vector<Color> oldColors, oldColors_dark;
    std::optional<int> RouletteID;
    float adjust = 1;
    RoutineHandle payment_;
};

}  // namespace zorvan
