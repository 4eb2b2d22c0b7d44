#include <nlohmann/json.hpp>

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/GameTest.h"

namespace zorvan {
namespace {

/// Every scenario leans on these helpers, so they must fail where a player would.
class GameTestHelpers : public GameTest {
protected:
    /// A button that fills its canvas, over all that the game shows, and says when it was tapped.
    static void AddPanel(const std::string& name, int sortOrder) {
        SceneObject& panel = Scenes::KeptRoot().AddChild(name);
        panel.Add<Canvas>(1'000'000 + sortOrder);
        SceneObject& frame = panel.AddChild("frame");
        frame.rect.Stretch();
        SceneObject& button = frame.AddChild("probeButton");
        button.rect.Stretch();
        button.Add<Image>().catchesTaps = true;
        SceneObject& label = button.AddChild("label");
        label.rect.Stretch();
        Text& text = label.Add<Text>(name);
        button.Add<Button>().OnClick.Add(&text, [&text] { text.SetText("tapped"); });
    }
};

TEST_F(GameTestHelpers, TapOnlyWhatATapReaches) {
    Start();
    AddPanel("Below", 0);
    AddPanel("Above", 1);
    Step(0.05);
    EXPECT_TRUE(Sees("Below/probeButton"));
    EXPECT_FALSE(Sees("robeButton"));
    EXPECT_THROW(Tap("Below/probeButton"), std::runtime_error);
    TapWhenReady("probeButton");
    EXPECT_EQ(TextOf("Above"), "tapped");
    EXPECT_EQ(TextOf("Below"), "Below");
    EXPECT_EQ(ScreenView::FromJson(Look().ToJson()).ToJson(), Look().ToJson());
}

}  // namespace
}  // namespace zorvan
