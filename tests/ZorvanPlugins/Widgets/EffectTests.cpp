/*
 * Checks how gradients, colour tuning, animator links and the card demo change a mesh or an
 * animator's parameters. The tests share one white image of 200 by 100 on a screen canvas. They
 * add a component, set its fields or let simulated time pass, then read the result back from
 * vertices, parameters or positions. Where a test writes fields that affect the mesh, it calls
 * Invalidate before it looks at the vertices.
 */
#include "Screens/Kit/Kit.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/Widgets/AnimatorHooks.h"
#include "ZorvanPlugins/Widgets/Effects/UIDefault.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient_Anim.h"
#include "ZorvanPlugins/Widgets/IconAnimation.h"

namespace zorvan {
namespace {

constexpr Color PureRed{1, 0, 0}, PureBlue{0, 0, 1};

struct EffectTest : EngineTest {
    /// The red of the mesh's vertex at this fraction of the image, or -1 without one there.
    float RedAt(Vec2 fraction) {
        for (const Vertex& vertex : image.GetMesh().vertices) {
            if (Distance(vertex.position, image.GetRect().LocalBox().At(fraction)) < 0.01f) return vertex.color.r;
        }
        // No colour component here is negative, so a missing vertex fails a comparison instead of
        // passing as black.
        return -1;
    }

    // Must stay above the image: members are initialised in the order of declaration, and the
    // image is built inside this canvas.
    SceneObject& screen = kit::ScreenCanvas(SceneObject::Create("Screen"));
    Image& image = kit::Plain(screen, "Image", At({}, {200, 100}), Color::White());
};

TEST_F(EffectTest, AGradientTurnsAndMirrorsWithVerticesOnItsLine) {
    UIGradient& gradient = image.Object().Add<UIGradient>(PureRed, PureBlue);
    // An off-centre pivot moves the rectangle's local box, so a gradient measured from the pivot
    // instead of the box would fail.
    image.GetRect().SetPivot({0.2f, 1});
    // At angle 0 the way along the gradient runs from 0 at the top to 1 at the bottom, plus the
    // offset, and turns back past 1. With offset 0.5 the top is at 0.5, the middle at 1 (pure
    // blue) and the bottom at 1.5, mirrored to 0.5. The middle is no corner of the image, so that
    // case also proves that a vertex was added on the turning line.
    const struct {
        float angle, offset;
        Vec2 point;
        float red;
    } cases[] = {{0, 0, {0, 1}, 1},       {0, 0, {1, 0}, 0},       {90, 0, {0, 1}, 0},      {90, 0, {1, 0}, 1},
                 {0, 0.5f, {0, 0}, 0.5f}, {0, 0.5f, {0, 0.5f}, 0}, {0, 0.5f, {1, 1}, 0.5f}, {90, 0.25f, {0.25f, 1}, 0}};
    for (const auto& [angle, offset, point, red] : cases) {
        gradient.m_angle = angle;
        gradient.m_offset = offset;
        image.Invalidate();
        EXPECT_NEAR(RedAt(point), red, 1e-4) << angle << " degrees, offset " << offset;
    }
    image.SetColor(Color::Black());
    EXPECT_EQ(RedAt({1, 1}), 0);
}

TEST_F(EffectTest, AGradientLeavesAGraphicWithNoWidthAlone) {
    Mesh mesh;
    mesh.vertices.emplace_back().color = Color::White();
    image.Object().Add<UIGradient>(PureRed, PureBlue).ModifyMesh(mesh, {{0, 0}, {0, 100}});
    EXPECT_EQ(mesh.vertices[0].color, Color::White());
}

TEST_F(EffectTest, AnAnimatedGradientWrapsAndSwapsItsColours) {
    UIGradient& gradient = image.Object().Add<UIGradient>(PureRed, PureBlue);
    auto& animation = image.Object().Add<UIGradient_Anim>();
    Step(1.5);
    // Halfway through a cycle of three seconds. After 3.1 seconds the offset has wrapped to about
    // 0.03 and the colours have changed places, which continues the mirrored picture without a
    // jump.
    EXPECT_NEAR(RedAt({0, 1}), 0.5, 0.02);
    Step(1.6);
    EXPECT_LT(gradient.m_offset, 0.1);
    EXPECT_EQ(gradient.m_color1, PureBlue);

    // A cycle of no length must hold the offset still; a division by it could give NaN, which
    // equals nothing and would fail below.
    animation.OnCicleTime = 0;
    const float offset = gradient.m_offset;
    Frames(5);
    EXPECT_EQ(gradient.m_offset, offset);
}

TEST_F(EffectTest, TuningLeavesColoursAloneUntilItIsSet) {
    image.SetColor(PureRed);
    auto& tuning = image.Object().Add<Shaders::UIDefault>();
    EXPECT_NEAR(RedAt({0, 0}), 1, 1e-5);
    tuning._matiz = 120;
    image.Invalidate();
    EXPECT_NEAR(image.GetMesh().vertices[0].color.g, 1, 1e-5);
    EXPECT_NEAR(RedAt({0, 0}), 0, 1e-5);
}

TEST_F(EffectTest, LinksSetParametersAtTheirMoments) {
    using Links = StateMachineBehaviour;
    const std::vector<Links::Link> links{
        {.name = "in", .floatVal = 0.5f},
        {.name = "half",
         .tipo = Links::Tipos::Int,
         .evento = Links::Events::OnStateUpdate,
         .updateTimeTrigger = 0.5f,
         .intVal = 3},
        {.name = "out", .tipo = Links::Tipos::Bool, .evento = Links::Events::OnStateExit, .boolVal = true}};
    Animator& animator = screen.Add<Animator>();
    animator.Layer()
        .State("First", Clip(1), std::make_shared<Links>(links))
        .State("Last")
        .Go("First", "Last")
        .AfterClip();
    const auto values = [&] {
        return std::tuple(animator.GetFloat("in"), animator.GetInteger("half"), animator.GetBool("out"));
    };
    // The clip lasts one second and the second link fires at its half: 0.4 seconds is before that,
    // 0.6 after it, and 1.1 past the exit to the next state.
    Step(0.4);
    EXPECT_EQ(values(), std::tuple(0.5f, 0, false));
    Step(0.2);
    EXPECT_EQ(values(), std::tuple(0.5f, 3, false));
    Step(0.5);
    EXPECT_EQ(values(), std::tuple(0.5f, 3, true));
}

TEST_F(EffectTest, TheDemoMissesThenMatchesAndPutsItsCardsBack) {
    auto& demo = screen.Add<IconAnimation>();
    for (int card = 0; card < 3; ++card) {
        demo.icons[card] = kit::Plain(screen, "Card", At({100.0f * card, 0}, Square(90)), Color::White());
        demo.cards[card] = demo.icons[card]->Object().Add<Animator>();
    }
    // One letter a card, O for face up, so that "O.O" reads as the first and third.
    const auto showing = [&demo] {
        std::string cards;
        for (const auto& card : demo.cards) cards += card->GetBool("Showed") ? 'O' : '.';
        return cards;
    };
    Step(2.2);
    EXPECT_EQ(showing(), "OO.");
    Step(4.6);
    EXPECT_EQ(showing(), "O.O");
    Step(1);
    // The matching pair has met in one place; a second later the third card must be back at its
    // starting x, 100 * 2.
    EXPECT_EQ(demo.cards[0]->GetRect().Position(), demo.cards[2]->GetRect().Position());
    Step(1);
    EXPECT_EQ(showing(), "...");
    EXPECT_EQ(demo.cards[2]->GetRect().Position().x, 200);
}

}  // namespace
}  // namespace zorvan
