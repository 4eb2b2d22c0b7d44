#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Moment.h"
#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/Ads/AdTypes.h"

namespace zorvan {

class Text;

/// The developers' screen for trying ads: a button for each operation of the manager, the state of the three default
/// units, and a console of all that they report.
class TestAds : public Component {
public:
    Handle<Text> console, BannerStatus, InterstitialStatus, RewardedStatus, ShowHideBannerText;
    Handle<SceneObject> Banner_Show_Button, Banner_LoadAd_Button;
    Handle<SceneObject> Interstitial_Show_Button, Interstitial_LoadAd_Button, Interstitial_LoadShowAd_Button;
    Handle<SceneObject> Rewarded_Show_Button, Rewarded_LoadAd_Button, Rewarded_LoadShowAd_Button;
    Handle<SceneObject> Rewarded_LoadingVisuals;

    void Banner_LoadAd();
    /// Hides a banner that is shown.
    void Banner_Show();
    void Interstitial_LoadAd();
    void Interstitial_LoadShow();
    void Interstitial_Check();
    void Interstitial_Show();
    void Rewarded_LoadAd();
    void Rewarded_LoadShow();
    void Rewarded_Check();
    void Rewarded_Show();
    void GoToMenu();

    /// Now, or with `nextFrame` two frames later.
    void RefresAllStatus(bool nextFrame);
    void AddLine(const std::string& line) { InsertLineAt(line, lines.size()); }
    void InsertLineAt(const std::string& line, std::size_t pos, std::optional<Moment> time = {});

    void OnStart() override;
    void OnDisable() override;

private:
    void Load(Ad_Type type, LoadAdResponse (*load)(bool), bool play);
    void Check(Ad_Type type, AdVideoBehaviourResponse (*check)(bool));
    void Refresh(Ad_Type type);
    Routine RefreshEverySecond();

    /// Oldest first.
    std::vector<std::string> lines;
};

/// The ways into and out of that screen.
class AdTesterMenuButton : public Component {
public:
    static constexpr auto SceneName = "AdsTestScene";

    void GoToAdTestScene();
    void BackToMenu();
};

}  // namespace zorvan
