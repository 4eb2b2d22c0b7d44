/*
 * Checks that rows set in reading order are mirrored for Arabic and restored for a left-to-right
 * language. The test builds one row of anchored parts and one stack, then turns their places, text
 * alignment and arrow direction into a single string, which it compares after each language
 * change.
 */
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

using enum Language;

class ReadingOrders : public EngineTest {
protected:
    ReadingOrders() {
        WriteAsset("Texts/Localization_Template.csv", "KEY,EN,AR,DE\n<SOUND>,Sound,الصوت,Ton\n");
        WriteAsset("Texts/Localization_Child.csv", "KEY,EN\n");
        Localization::Initialize(nullptr, English, false, {});
        canvas.Add<Canvas>();
    }

    /// Where a part's box lies in the row, and how its text leans, as in "-400..-300 left".
    static std::string Seen(const SceneObject& part) {
        // The box is relative to the part's own position, so the two are added. The icon is
        // centred at -400 + 50 = -350 and reaches 50 to either side, which gives "-400..-300".
        const Box box = part.rect.LocalBox();
        const Vec2 centre = part.rect.LocalPosition();
        std::string seen = std::to_string(static_cast<int>(centre.x + box.min.x)) + ".." +
                           std::to_string(static_cast<int>(centre.x + box.max.x));
        if (const Text* text = part.Get<Text>()) {
            const float lean = text->Style().alignment.x;
            seen += lean < 0.5f ? " left" : lean > 0.5f ? " right" : " centre";
        }
        return seen;
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
};

TEST_F(ReadingOrders, AnArabicRowChangesSidesAndComesBackWithAnotherLanguage) {
    SceneObject& row = kit::Group(canvas, "Row", At({}, {800, 120}));
    SceneObject& icon = kit::Picture(row, "Icon", At(anchor::Left, {50, 0}, Square(100)), "Kit/dot").Object();
    SceneObject& caption =
        kit::Caption(row, "Caption", Fill({.left = 130, .right = 210}), "<SOUND>", {.alignment = anchor::Left})
            .Object();
    SceneObject& arrow = kit::Picture(row, "Arrow", At(anchor::Right, {-50, 0}, Square(100)), "Kit/dot").Object();
    // The arrow is named in the last list, so it is also flipped: its horizontal scale turns
    // negative in Arabic, which shows as 0 in the look.
    kit::InReadingOrder(row, {}, {arrow});
    SceneObject& stack = kit::Group(canvas, "Stack", At({0, -300}, {800, 120}));
    stack.Add<StackLayout>(Axis::Horizontal, 0);
    kit::InReadingOrder(stack);
    SceneObject &first = kit::Group(stack, "First", At({}, {100, 100})),
                &second = kit::Group(stack, "Second", At({}, {100, 100}));
    Frames(2);

    const auto look = [&] {
        return Seen(icon) + " " + Seen(caption) + " " + Seen(arrow) + " " + std::to_string(arrow.rect.Scale().x > 0) +
               " " + std::to_string(first.rect.LocalPosition().x < second.rect.LocalPosition().x);
    };
    // The caption runs from -400 + 130 = -270 to 400 - 210 = 190. Mirrored about the centre of the
    // row, that becomes -190..270 with the text leaning right.
    const char* english = "-400..-300 -270..190 left 300..400 1 1";
    EXPECT_EQ(look(), english);
    // Arabic comes twice because a second change to the same language must not mirror the row
    // back.
    for (const auto& [language, seen] : {std::pair{Arabic, "300..400 -190..270 right -400..-300 0 0"},
                                         {Arabic, "300..400 -190..270 right -400..-300 0 0"},
                                         {German, english}}) {
        Localization::ChangeLanguage(language);
        Frames(2);
        EXPECT_EQ(look(), seen) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace zorvan
