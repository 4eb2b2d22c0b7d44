/*
 * Runs the settings menu: it opens and closes the panel, ties the switches to the stored settings
 * and builds a scrolling list of languages. OnStart fills the list, and OnFrame then scales its
 * rows like a drum and compares the scroll position with that of the frame before. From this
 * FollowTouch decides when the scroll item hides and shows again.
 */
#include "ZorvanPlugins/Settings/SettingsManager.h"

#include <cmath>
#include <numbers>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Enum.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/Widgets/Fades/BlackBlock.h"
#include "ZorvanPlugins/Widgets/SwitchController.h"

namespace zorvan {
namespace {

/// Rows are full size halfway down the drum's band of the world, and vanish at its ends.
float DrumScale(float worldY) {
    constexpr float Top = -0.1143093f, Bottom = -1.933955f;
    // World y falls on the way down, so both differences are negative and the quotient runs from 0
    // to 1. A quarter of the way down gives sin(pi/4), about 0.71. Clamping keeps rows beyond the
    // band at scale 0.
    const float down = Clamp01((worldY - Top) / (Bottom - Top));
    return std::sin(std::numbers::pi_v<float> * down);
}

}  // namespace

void SettingsManager::OpenMenu() {
    // The exchange makes a second call do nothing, so the animation does not restart.
    if (std::exchange(isMenuOpen, true)) return;
    mainAnimator->Play("Open");
    blackBlock->Block({this, &SettingsManager::CloseMenu});
}

void SettingsManager::CloseMenu() {
    if (!std::exchange(isMenuOpen, false)) return;
    mainAnimator->Play("Close");
    blackBlock->Unblock();
}

void SettingsManager::OnStart() {
    // The panel must be settled first, because the animator is looked up on it.
    if (!mainPanel) mainPanel = Object();
    if (!mainAnimator) mainAnimator = mainPanel->Get<Animator>();
    // Volumes are treated as on or off here: a stored 0.5 shows as on, while the switch itself
    // stores 1 or 0.
    Connect(*musicSwitch, MasterMusicVol() > 0, [](bool on) { SetMasterMusicVol(on); });
    Connect(*soundSwitch, MasterSoundVol() > 0, [](bool on) { SetMasterSoundVol(on); });
    // adsSwitch shows and stores the notifications setting.
    Connect(*adsSwitch, UseNotifications(), SetUseNotifications);
    BuildList();
}

void SettingsManager::OnFrame() {
    const float scrollY = contentRect().Position().y;
    FollowTouch(std::exchange(lastScrollY, scrollY) == scrollY);
    for (const Handle<SceneObject>& row : scrollLanguages) row->rect.SetScale(DrumScale(row->rect.WorldPosition().y));
}

void SettingsManager::Connect(SwitchController& control, bool on, void (*store)(bool)) {
    control.action = {&control, [&control, store] { store(control.state); }};
    control.SetState(on);
}

void SettingsManager::BuildList() {
    constexpr float RowPitch = 120, LastGap = 15;
    float height = 0;
    for (const Language language : languages) {
        SceneObject& row = *scrollLanguages.emplace_back(rowTemplate.Instantiate(*scrollContentParent));
        Handle(row.GetBelow<Text>())->SetText(std::string(EnumName(language)));
        row.rect.SetPosition(row.rect.Position() - Vec2{0, height});
        height += RowPitch;
    }
    // Five languages make a height of 600, so the content grows by 585.
    contentRect().SetSizeDelta(contentRect().SizeDelta() + Vec2{0, height - LastGap});
    // The first frame then compares with the list's starting position and sees no false movement.
    lastScrollY = contentRect().Position().y;
}

void SettingsManager::FollowTouch(bool listIsStill) {
    constexpr int FramesToSettle = 3;
    // Only a held touch that moves the list hides the item; a touch that holds it still does not.
    // The value -1 stops the count until release.
    if (Orlu::Utils::InputMantain() && !listIsStill && isScrollItemVisible) {
        waitFrames = -1;
        ShowScrollItem(false);
    }
    if (Orlu::Utils::InputUp()) {
        // Release counts as frame 1, so the item can return two frames later at the earliest. If
        // the list is still gliding then, the count stays at 3 and the item waits until the list
        // stops.
        waitFrames = 1;
    } else if (waitFrames != -1) {
        waitFrames = std::min(waitFrames + 1, FramesToSettle);
        if (waitFrames == FramesToSettle && listIsStill && !isScrollItemVisible) ShowScrollItem(true);
    }
}

void SettingsManager::ShowScrollItem(bool visible) {
    isScrollItemVisible = visible;
    mainAnimator->Play(visible ? "Show" : "Hide");
}

}  // namespace zorvan
