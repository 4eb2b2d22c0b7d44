/*
 * Checks that `TapWhenReady` holds its tap until a pop-up has finished entering. The button stands
 * still throughout, so waiting for it to stop moving would not be enough.
 */
#include "Screens/Kit/Kit.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

using TapWhenReadyTest = FlowTest;

TEST_F(TapWhenReadyTest, WaitsOutTheEntryOfAPopUpWhoseButtonDoesNotMove) {
    StartToMenu();
    Handle<Template_Animation_UIPanel> panel;
    std::vector<std::string> moments;
    SceneObject::Create("Host").AddChild("Question", [&](SceneObject& root) {
        const kit::Overlay overlay = kit::AddOverlay(root);
        panel = overlay.animation;
        TButton& button = kit::TextButton(overlay.content, "middleButton", At({}, {400, 160}), theme::Green, "OK");
        button.OnClick_zero.Add(Nobody, [&moments] { moments.push_back("tapped"); });
    });
    // A quarter of the speed makes the entry four times as long, so a tap sent too early would be
    // noted before "entered".
    panel->AnimatorSpeed = 0.25f;
    panel->StartEnterAnimation({Nobody, [&moments] { moments.push_back("entered"); }});
    TapWhenReady("middleButton");
    EXPECT_THAT(moments, testing::ElementsAre("entered", "tapped"));
}

}  // namespace
}  // namespace zorvan
