/*
 * Checks that captions evened out as a group share one text size, and that this size follows the
 * language. The fixture puts two captions of equal width in a row, and the tests change the
 * language and run frames before they read the sizes.
 */
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Captions.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

using enum Language;

class EvenCaptions : public EngineTest {
protected:
    EvenCaptions() {
        // At size 60 both English words fit, while "Datenschutz" is too wide for its box. "Los"
        // would fit, so when the short caption shrinks, the group made it.
        WriteAsset("Texts/Localization_Template.csv", "KEY,EN,DE\n<SHORT>,Go,Los\n<LONG>,Back,Datenschutz\n");
        WriteAsset("Texts/Localization_Child.csv", "KEY,EN\n");
        Localization::Initialize(nullptr, English, false, {});
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& row = canvas.AddChild("Row");
        short_ = &kit::Caption(row, "Short", At({-200, 0}, {360, 120}), "<SHORT>", {.size = 60});
        long_ = &kit::Caption(row, "Long", At({200, 0}, {360, 120}), "<LONG>", {.size = 60});
        kit::EvenOut(row, {short_, long_});
        Frames(3);
    }

    LocalizationText* short_;
    LocalizationText* long_;
};

TEST_F(EvenCaptions, ShrinkTogetherAndGrowBackWithTheLanguage) {
    EXPECT_EQ(short_->Style().size, 60);
    EXPECT_EQ(long_->Style().size, 60);

    Localization::ChangeLanguage(German);
    Frames(3);
    EXPECT_LT(long_->Style().size, 60);
    EXPECT_EQ(short_->Style().size, long_->Style().size);
    EXPECT_FALSE(long_->Overflows());

    Localization::ChangeLanguage(English);
    Frames(3);
    EXPECT_EQ(short_->Style().size, 60);
    EXPECT_EQ(long_->Style().size, 60);
}

TEST_F(EvenCaptions, AHiddenOneShrinksNoOther) {
    // Hidden before the language changes, so the long German word has no say in the shared size.
    long_->Object().SetActive(false);
    Localization::ChangeLanguage(German);
    Frames(3);
    EXPECT_EQ(short_->Style().size, 60);
}

}  // namespace
}  // namespace zorvan
