#include "Screens/Kit/Motion.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

using AmbientMotions = EngineTest;

TEST_F(AmbientMotions, TheSlowPoseLessOftenAndOnlyInFramesOfTheFast) {
    // A title that floats a little over seconds, and a pointing hand that bobs in one.
    SceneObject& title = SceneObject::Create("Title");
    SceneObject& hand = SceneObject::Create("Hand");
    kit::Bob(title, 8, 4);
    kit::Bob(hand, 12, 1);
    Frames();
    int titlePoses = 0, handPoses = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float titleWas = title.rect.Position().y, handWas = hand.rect.Position().y;
        Frames();
        const bool titleMoved = title.rect.Position().y != titleWas, handMoved = hand.rect.Position().y != handWas;
        titlePoses += titleMoved;
        handPoses += handMoved;
        ASSERT_TRUE(handMoved || !titleMoved) << frame;
    }
    // Two seconds, at ten poses and five.
    EXPECT_NEAR(handPoses, 20, 1);
    EXPECT_NEAR(titlePoses, 10, 1);
}

}  // namespace
}  // namespace zorvan
