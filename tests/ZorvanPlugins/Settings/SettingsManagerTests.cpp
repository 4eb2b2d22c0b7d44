/*
 * Tests the settings panel when it is built directly into a scene instead of being opened as a
 * screen of its own. BuildInScenePanel wires an animator, three switches and a language list to a
 * SettingsManager; the tests then work the panel with taps and drags and read the player's saved
 * settings and the animator's states. The game must have reached the menu first, since the panel
 * is added to the active scene.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Kit/Switches.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Settings/SettingsManager.h"
#include "ZorvanPlugins/Widgets/Fades/BlackBlock.h"
#include "ZorvanPlugins/Widgets/SwitchController.h"
#include "ZorvanPlugins/Widgets/UIRayCastReciever.h"

namespace zorvan {
namespace {

using SettingsManagerTest = FlowTest;

void BuildInScenePanel(SceneObject& root) {
    SceneObject& canvas = kit::ScreenCanvas(root, "Panel", theme::order::Device);
    Animator& animator = canvas.Add<Animator>();
    // The lower layer holds whether the menu is open; layer 1 is separate, so the drag can change
    // it without closing the menu.
    animator.Layer().State("Close").State("Open");
    animator.Layer(1).State("Show").State("Hide");
    SettingsManager& manager = canvas.Add<SettingsManager>();
    manager.musicSwitch = kit::Switch(canvas, "musicSwitch", anchor::Center, {0, 600});
    manager.soundSwitch = kit::Switch(canvas, "soundSwitch", anchor::Center, {0, 400});
    manager.adsSwitch = kit::Switch(canvas, "adsSwitch", anchor::Center, {0, 200});
    manager.scrollContentParent = kit::Group(canvas, "List", At({}, {400, 100}));
    manager.rowTemplate = Template("Row", [](SceneObject& row) {
        row.rect.SetPosition({0, -76.6f});
        row.Add<Text>();
    });
    manager.languages = {Language::English, Language::German, Language::French, Language::Greek};
}

TEST_F(SettingsManagerTest, ItStoresItsSwitchesAndTurnsItsRowsLikeADrum) {
    // The switches know only on and off: a saved sound volume of 0.2 comes back as 1, and a music
    // volume of 0 shows as off.
    StoreProfile({}, R"({"Settings": {"_masterSoundVolume": 0.2, "_masterMusicVolume": 0}})");
    StartToMenu();
    auto& manager = *Scenes::ActiveRoot().AddChild("Settings", BuildInScenePanel).GetBelow<SettingsManager>();
    Step(0.1);
    EXPECT_EQ(Player().Settings.MasterSoundVolume(), 1);
    EXPECT_FALSE(manager.musicSwitch->state);
    Tap("musicSwitch");
    Tap("adsSwitch");
    EXPECT_EQ(Player().Settings.MasterMusicVolume(), 1);
    // The switch called adsSwitch writes UseNotifications.
    EXPECT_FALSE(Player().Settings.UseNotifications);

    SceneObject& list = *manager.scrollContentParent;
    // The list's own 100 plus 120 for each of the four languages, less 15: 565.
    EXPECT_EQ(list.rect.Size().y, 100 + 4 * 120 - 15);
    EXPECT_EQ(list.Child(1).Get<Text>()->GetText(), "German");
    // A row's scale depends on its place in the list: row 1 has full size and row 3 has shrunk to
    // nothing, as if turned away.
    EXPECT_NEAR(list.Child(1).rect.Scale().x, 1, 0.001);
    EXPECT_NEAR(list.Child(3).rect.Scale().x, 0, 0.001);

    GetDriver().Press({5, 300});
    // Moves the list while the pointer is down; the panel then hides layer 1 until the pointer is
    // released.
    list.rect.SetPosition({0, 30});
    GetDriver().Move({5, 280});
    EXPECT_EQ(manager.mainAnimator->CurrentState(1), "Hide");
    GetDriver().Release();
    Step(0.1);
    EXPECT_EQ(manager.mainAnimator->CurrentState(1), "Show");
}

TEST_F(SettingsManagerTest, ATapOnItsBlockerClosesIt) {
    StartToMenu();
    auto& manager = *Scenes::ActiveRoot().AddChild("Settings", BuildInScenePanel).GetBelow<SettingsManager>();
    SceneObject& blocker = kit::Group(manager.Object(), "Blocker", Fill());
    blocker.Add<UIRayCastReciever>();
    blocker.Add<Button>();
    // The manager needs the blocker before the menu opens, as the tap on it has to reach the
    // manager to close the menu.
    manager.blackBlock = blocker.Add<BlackBlock>();
    Step(0.1);
    manager.OpenMenu();
    EXPECT_EQ(manager.mainAnimator->CurrentState(), "Open");
    Tap("Blocker");
    EXPECT_FALSE(manager.isMenuOpen);
    EXPECT_EQ(manager.mainAnimator->CurrentState(), "Close");
}

}  // namespace
}  // namespace zorvan
