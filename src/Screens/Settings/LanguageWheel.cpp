/*
 * Builds a scrolling wheel of languages for the settings, each written in its own language and
 * font. The rows lie in a masked window between two arrows, with a spacer at either end. A tap on
 * a row asks the settings controller to change the language and then has RowSnap glide to that
 * row. The controller also gets the arrows, the scroll helper and a table of the rows by language.
 */
#include "Screens/Settings/LanguageWheel.h"

#include "Engine/Core/Enum.h"
#include "Engine/Input/Screen.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Settings/RowSnap.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/ScrollRectEnsureVisible.h"

namespace zorvan {
namespace {

struct OwnName {
    Language language;
    const char* name;
};

// The rows appear in this order, and a language that is not listed gets none. The count has to
// match the entries: a larger one would leave entries with a null name, which Text would then be
// given.
constexpr std::array<OwnName, 12> OwnNames{{{Language::German, "Deutsch"},
                                            {Language::English, "English"},
                                            {Language::Spanish, "Español"},
                                            {Language::French, "Français"},
                                            {Language::Italian, "Italiano"},
                                            {Language::Portuguese, "Português"},
                                            {Language::Turkish, "Türkçe"},
                                            {Language::Russian, "Русский"},
                                            {Language::Arabic, "العربية"},
                                            {Language::Japanese, "日本語"},
                                            {Language::Korean, "한국어"},
                                            {Language::ChineseSimplified, "简体中文"}}};

constexpr float LanguageRowWidth = 730;
/// Above and below the window, for the arrows.
constexpr float ArrowMargin = 46;

/// Keeps to the font of its own language, whichever one the game speaks.
class OwnNameText : public Text {
public:
    // Keeps the language, because the font is not asked for until OnStart.
    OwnNameText(const OwnName& own, float size, Color color)
        : Text(own.name, {.size = size}, color), language_(own.language) {}

    void OnStart() override { SetFont(Localization::Get_Font(language_, Localization::DefaultFormat())); }

private:
    Language language_;
};

LangSlate& AddLanguageRow(SceneObject& content, const OwnName& own) {
    const Place place = At({}, {LanguageRowWidth, LangSlate::UnselectedHeight});
    SceneObject& root = kit::Group(content, std::string(EnumName(own.language)), place);
    // Makes the whole row catch taps, not just its letters.
    root.Add<Graphic>().catchesTaps = true;
    LangSlate& row = root.Add<LangSlate>();
    row.myCG = root.Add<CanvasGroup>();
    row.button = root.Add<TButton>();
    // A press may be the start of a drag.
    row.button->Sound_OnDown = false;
    row.button->Sound_OnClick = true;

    // Two looks for one row: a bare name, and a white card with a larger name, a globe and a
    // check. SetTo comes last, once both are in place, and starts the row as unselected.
    row.InactiveGO = kit::Group(root, "InactiveGO").Add<OwnNameText>(own, 52, theme::Ink).Object();
    row.ActiveGO = kit::Rounded(root, "ActiveGO", Fill({.top = 10, .bottom = 10}), theme::White, 36).Object();
    kit::Group(*row.ActiveGO, "Name").Add<OwnNameText>(own, 60, theme::Ink);
    kit::Picture(*row.ActiveGO, "Globe", At(anchor::Left, {66, 0}, Square(72)), "Icons/globe");
    kit::Picture(*row.ActiveGO, "Check", At(anchor::Right, {-66, 0}, Square(60)), "Kit/check", theme::Green.face);
    row.SetTo(false);
    return row;
}

SceneObject& AddWheelArrow(SceneObject& well, std::string name, Vec2 edge) {
    // Any edge but Top counts as the bottom. One chevron picture serves both arrows, turned by 90
    // or -90, and the offset moves it 30 inward.
    const float up = edge == anchor::Top ? 1 : -1;
    const Place place = At(edge, {0, -up * 30}, Square(40));
    SceneObject& arrow = kit::Picture(well, std::move(name), place, "Kit/chevron", theme::SoftInk).Object();
    arrow.rect.SetRotation(up * 90);
    return arrow;
}

SceneObject& AddWheelContent(SceneObject& window) {
    window.Add<Graphic>().catchesTaps = true;
    window.Add<Mask>();
    // The height starts at 0 and is fitted to the stacked rows and spacers.
    SceneObject& content = kit::Group(window, "Content", At({}, {LanguageRowWidth, 0}));
    content.Add<StackLayout>(Axis::Vertical);
    content.Add<SizeFitter>();
    window.Add<ScrollView>().content = content;
    return content;
}

}  // namespace

void AddLanguageWheel(SceneObject& parent, Place place, SettingsPanelController& settings) {
    SceneObject& well = kit::Rounded(parent, "languages_GO", place, theme::Sand, 44).Object();
    settings.languages_GO = well;
    settings.langTopArrow = AddWheelArrow(well, "langTopArrow", anchor::Top);
    settings.langBottomArrow = AddWheelArrow(well, "langBottomArrow", anchor::Bottom);

    SceneObject& window = kit::Group(well, "lang_scrollRect", Fill({.top = ArrowMargin, .bottom = ArrowMargin}));
    SceneObject& content = AddWheelContent(window);
    RowSnap& snap = window.Add<RowSnap>();
    // Read from the place itself, so the caller has to give one with a fixed height. A height of
    // 500 leaves 250 - 46 = 204.
    const float halfWindow = place.size.y / 2 - ArrowMargin;
    settings.lang_scrollRect = window.Add<ScrollRectEnsureVisible>();
    // The distance from the middle at which an unselected row has just left the window, in world
    // units.
    settings.lang_scrollRect->alphaMaskSize =
        (halfWindow + LangSlate::UnselectedHeight / 2) / Screen::UnitsPerWorldUnit;

    // The spacers let the first and the last row reach the middle.
    const Place spacer = At({}, {0, halfWindow - LangSlate::UnselectedHeight / 2});
    // With a half window of 200 and rows of 100, a spacer is 150 high. At the top of the scroll
    // the centre of the first row then lies at 150 + 50 = 200, the middle of the window.
    kit::Group(content, "Spacer", spacer);
    for (const OwnName& own : OwnNames) {
        LangSlate& row = AddLanguageRow(content, own);
        settings.lang_Dict.Add(own.language, row);
        // The handler holds references, so the settings, the snap and the row have to live as long
        // as the button can be tapped.
        row.button->OnClick.Add(&row, [&settings, &snap, &row] {
            settings.Button_ChangeLanguage(row);
            snap.GlideTo(row.Object());
        });
    }
    kit::Group(content, "Spacer", spacer);
}

}  // namespace zorvan
