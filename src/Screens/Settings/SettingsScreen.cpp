/*
 * Builds the settings pop-up and wires it to its controller. BuildSettingsPopUp puts the
 * controller on the root before the parts, because the helpers both connect its methods to the
 * buttons and store in it the animators and objects it works with. The parts all go on the
 * dialog's paper: the switch rows, the language wheel, then the row of buttons.
 */
#include "Screens/Settings/SettingsScreen.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Kit/Switches.h"
#include "Screens/Settings/LanguageWheel.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

using SettingsPanel = SettingsPanelController;

void AddSettingsSwitches(SceneObject& paper, SettingsPanel& settings) {
    float y = -50;
    const auto addRow = [&](const char* name, Sprite icon, const char* caption, auto flip) -> Animator& {
        // y is lowered before it is used and kept between calls, so the four rows are placed at
        // -180, -310, -440 and -570. Each is 120 high, which leaves a gap of 10.
        SceneObject& row = kit::Group(paper, "Row", At(anchor::Top, {0, y -= 130}, {810, 120}));
        kit::Picture(row, "Icon", At(anchor::Left, {50, 0}, Square(88)), std::move(icon));
        kit::Caption(row, "Caption", Fill({.left = 130, .right = 210}), caption,
                     {.size = 56, .alignment = anchor::Left});
        const kit::Toggle toggle = kit::AddToggle(row, name, anchor::Right, {-90, 0});
        toggle.button.OnClick.Add(&settings, flip);
        kit::InReadingOrder(row);
        return toggle.animator;
    };
    settings.SoundAnimator =
        addRow("Button_Sound", "Icons/speaker-high-volume", "<SOUND>", &SettingsPanel::Button_Sound);
    settings.MusicAnimator = addRow("Button_Music", "Icons/musical-notes", "<MUSIC>", &SettingsPanel::Button_Music);
    settings.NotAnimator = addRow("Button_Not", "Icons/bell", "<REMINDERS>", &SettingsPanel::Button_Not);
    settings.NoAdsController = addRow("Button_Ads", "Icons/television", "<ADS>", &SettingsPanel::Button_Ads);
    // The controller also gets the objects that hold these three toggles; of the ads row it gets
    // the animator only.
    settings.SoundObject = settings.SoundAnimator->Object().Parent();
    settings.MusicObject = settings.MusicAnimator->Object().Parent();
    settings.NotObject = settings.NotAnimator->Object().Parent();
}

/// In a row, so that sharing moves to the middle where there is no privacy button.
void AddSettingsButtons(SceneObject& paper, SettingsPanel& settings) {
    // Two halves of 390 and the gap of 20 fill the row's 800.
    constexpr Place Half = At({}, {390, kit::RowSize.y});
    SceneObject& row = kit::Group(paper, "Buttons", kit::Row(0, 800));
    row.Add<StackLayout>(Axis::Horizontal, 20);
    AnimTButton& privacy = kit::TextButton(row, "UpdateGDPR", Half, theme::Snow, "<PRIVACY>");
    privacy.OnClick.Add(&settings, &SettingsPanel::UpdateGDPR);
    settings.Privacy_GO = privacy.Object();
    AnimTButton& share = kit::TextButton(row, "ShareApp", Half, theme::Blue, "<SHARE>");
    share.OnClick.Add(&settings, &SettingsPanel::ShareApp);
    kit::EvenOut(row, {&kit::CaptionOf(privacy), &kit::CaptionOf(share)});
    kit::InReadingOrder(row);
}

}  // namespace

void BuildSettingsPopUp(SceneObject& root) {
    const kit::Dialog dialog = kit::AddDialog(root, {.title = "<SETTINGS>", .height = 1560});
    SettingsPanel& settings = root.Add<SettingsPanel>();
    settings.UI_Animator() = dialog.animation;
    dialog.AddCloseButton().OnClick.Add(&settings, &SettingsPanel::ClosePopUp);
    AddSettingsSwitches(dialog.paper, settings);
    AddLanguageWheel(dialog.paper, At(anchor::Bottom, {0, 560}, {800, 610}), settings);
    AddSettingsButtons(dialog.paper, settings);
}

}  // namespace zorvan
