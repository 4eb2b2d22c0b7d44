/*
 * Fills the settings pop-up from the player's profile and keeps what the player changes in pending
 * copies until they are written back. `Initialize` loads the copies and shows them without
 * animation; after that the buttons change one copy at a time, mostly through `Flip`, which also
 * shows the new state. `CommitChanges` carries the copies to the profile, the ad event and the
 * sound system. With `autoCommit` that happens at each press, and otherwise when `ClosePopUp`
 * runs.
 */
#include "ZorvanPlugins/Settings/SettingsPanelController.h"

#include "Engine/Animation/Animator.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/EuUserCheck.h"
#include "ZorvanPlugins/Events/AdEvents.h"
#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Sharing/Share.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void SettingsPanelController::Initialize() {
    AdManager::Banner_Hide();
    Changed = LangChanged = false;
    tempLang = CurrentLanguage();
    tempAds = Stored().NoAdsConfig;
    tempNot = UseNotifications();
    // A switch knows no volume but full and none.
    tempSound = MasterSoundVol() >= 0.5f;
    tempMusic = MasterMusicVol() >= 0.5f;
    // The rounded values are stored at once, even if the player touches nothing: a volume of 0.3
    // becomes 0, and one of 0.7 becomes 1.
    SetMasterSoundVol(tempSound);
    SetMasterMusicVol(tempMusic);

    ShowSwitches();
    Privacy_GO->SetActive(EuUserCheck::isEuUser());
    ShowLanguages();
    GameFlow::i()->OnAndroidBackButtonPress.Add(ThisOpening(), [this] { ClosePopUp(); });
}

void SettingsPanelController::ClosePopUp() {
    if (!Active()) return;
    CommitChanges();
    Close({this, [] {
               ActiveButtons(true);
               DoOnClose();
           }});
}

void SettingsPanelController::CommitChanges() {
    // The language has its own flag, so choosing one does not write the switches or raise the ad
    // event. Neither flag is cleared before the next `Initialize`, so a later commit writes the
    // same values again.
    if (LangChanged) SetCurrentLanguage(tempLang);
    if (!Changed) return;
    SetMasterMusicVol(tempMusic);
    SetMasterSoundVol(tempSound);
    SetUseNotifications(tempNot);
    Stored().NoAdsConfig = tempAds;
    GEvent_AdsSettingsChanged{.adsActive = tempAds}.FireEvent("GE: Ads active");
    if (SoundSystem* sound = SoundSystem::i()) {
        sound->SetMasterSoundVolume(MasterSoundVol());
        sound->SetMasterMusicVolume(MasterMusicVol());
    }
}

void SettingsPanelController::UpdateGDPR() {
    if (Active() && AdManager::i()) AdManager::i()->UpdateGDPR_PopUp({});
}

void SettingsPanelController::ShareApp() {
    if (Active()) Share::DoShareTEXT();
}

void SettingsPanelController::ActiveButtons(bool active) {
    GEvent_ActiveButton{.active = active}.FireEvent("GE: Enabled/Disabled buttons");
}

void SettingsPanelController::ShowSwitch(Animator& animator, bool active, bool instant) {
    animator.SetBool("instant", instant);
    animator.SetBool("active", active);
}

void SettingsPanelController::ShowSwitches() {
    for (const auto& object : {SoundObject, MusicObject, NotObject}) object->SetActive(true);
    ChangeMusicUI(tempMusic, true);
    ChangeSoundUI(tempSound, true);
    ChangeNotUI(tempNot, true);
    ChangeNoAdsUI(tempAds, true);
}

void SettingsPanelController::Flip(bool& pending, SwitchView show) {
    if (!Active()) return;
    // `pending` refers to one of the temp fields, so the flip is what `CommitChanges` later
    // stores. The view is called through a member pointer, which still reaches a subclass's
    // override.
    pending = !pending;
    (this->*show)(pending, false);
    Changed = true;
    if (autoCommit) CommitChanges();
}

}  // namespace zorvan
