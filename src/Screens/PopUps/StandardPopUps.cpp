/*
 * Builds the root of the pop-up pool and two presets, a standard one and one for consent with a
 * link to the terms. Both come from AddStandardDialog, which gives a PopUpObject its panels,
 * texts, buttons and animator names. A PopUpSheet then stacks whatever parts are in use and fits
 * the paper to them, so the presets need no fixed height.
 */
#include "Screens/PopUps/StandardPopUps.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Linker/Linker.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/PopUps/PopUpObject.h"
#include "ZorvanPlugins/VantuLocalization/Underline.h"

namespace zorvan {
namespace {

constexpr float AnswerRowWidth = 800, AnswerHeight = kit::RowSize.y;

/// Stacks the parts that a preset uses from the top of the paper, and makes the paper as high as they need.
class PopUpSheet : public Layout {
public:
    // The picture and the text must be set before the first Apply, which uses them unchecked. The
    // link may stay empty.
    Handle<Image> picture;
    Handle<Text> text;
    Handle<SceneObject> link;

    void Apply() override {
        // Starts over on each pass, below the room for the title. Otherwise a second pass would go
        // on stacking where the first one ended.
        depth_ = 125;
        if (picture->IsLive()) Stack(picture->GetRect(), 250, 30);
        // Takes the height that the text asks for plus 8, but no more than 900.
        if (text->IsLive()) Stack(text->GetRect(), std::min(text->PreferredSize().y + 8, 900.0f), 30);
        if (link) Stack(link->rect, 100, 10);
        // With a picture and a text 300 high, the depth goes from 125 to 405 and then to 743. The
        // row of answers and 95 of margins are added to that. Without the picture the depth ends
        // at 463.
        GetRect().SetSizeDelta({theme::PanelWidth, depth_ + AnswerHeight + 95});
    }

private:
    void Stack(Rect& part, float height, float gap) {
        // Parts hang from the top with their centre as position, and y grows upwards: a picture
        // that starts at depth 125 is centred at -250.
        part.SetSizeDelta({AnswerRowWidth, height}).SetPosition({0, -depth_ - height / 2});
        depth_ += height + gap;
    }

    float depth_ = 0;
};

void AddPopUpContent(PopUpObject& popUp, SceneObject& paper) {
    // Just a start: the sheet sets the position and size of both parts anew.
    const Place stacked = At(anchor::Top, {}, {AnswerRowWidth, 250});
    SceneObject& content = kit::Group(paper, "_ContentPanel");
    popUp._ContentPanel = content;
    popUp._ContentImage = kit::Picture(content, "_ContentImage", stacked, {});
    Text& text = kit::Caption(content, "_ContentText", stacked, "", {.size = 48});
    // Changes a copy of the style, so that the size and the rest of the caption's look are kept.
    TextStyle style = text.Style();
    style.lineSpacing = 1.12f;
    text.SetStyle(style);
    popUp._ContentText = text;
}

void AddPopUpAnswers(PopUpObject& popUp, SceneObject& paper) {
    // The pair of buttons and the single OK share this row, so only one of the two panels should
    // be active at a time.
    const Place row = kit::Row(0, AnswerRowWidth);
    popUp.YesNoPanel = kit::Group(paper, "YesNoPanel", row);
    // Each button is 386 wide and 207 from the middle, which fills the row of 800 and leaves 28
    // between them.
    popUp.closeBtn =
        kit::TextButton(*popUp.YesNoPanel, "closeBtn", At({-207, 0}, {386, AnswerHeight}), theme::Snow, "");
    popUp.acceptBtn =
        kit::TextButton(*popUp.YesNoPanel, "acceptBtn", At({207, 0}, {386, AnswerHeight}), theme::Green, "");
    kit::InReadingOrder(*popUp.YesNoPanel);
    popUp._NoText = kit::CaptionOf(*popUp.closeBtn);
    popUp._YesText = kit::CaptionOf(*popUp.acceptBtn);

    popUp.OkPanel = kit::Group(paper, "OkPanel", row);
    TButton& ok = kit::TextButton(*popUp.OkPanel, "ButtonOK", At({}, kit::RowSize), theme::Green, "");
    ok.OnClick.Add(&popUp, &PopUpObject::ButtonOK);
    popUp._OkText = kit::CaptionOf(ok);
}

PopUpSheet& AddStandardDialog(SceneObject& root) {
    PopUpObject& popUp = root.Add<PopUpObject>();
    SceneObject& main = root.AddChild("MainPanel");
    // Switched off before the dialog is built, so that its parts do not come alive half made. The
    // PopUpObject is on the root, which stays active.
    main.SetActive(false);
    const kit::Dialog dialog = kit::AddDialog(main, {.sortOrder = theme::order::StandardPopUp});
    // Makes the whole backdrop a button, so a tap beside the dialog is reported to the
    // PopUpObject.
    dialog.backdrop.Object().Add<Button>().OnClick.Add(&popUp, &PopUpObject::ButtonOutside);
    popUp.MainPanel = main;
    popUp.BackgroundPanel = dialog.backdrop.Object();
    // Found by its name, which has to stay the same as in the kit.
    popUp._TitlePanel = dialog.paper.Parent()->FindChild("TitleSlab");
    popUp._TitleText = dialog.title;
    popUp.Animator = main.Get<Animator>();
    // The bool and the two state names must match those of the animator on MainPanel.
    popUp.AnimatorControlBool = "active";
    popUp.OpeningStateName = "In";
    popUp.ClosingStateName = "Out";
    AddPopUpContent(popUp, dialog.paper);
    AddPopUpAnswers(popUp, dialog.paper);

    // Goes on the paper's parent, because Apply sets the size of its own object. It comes after
    // AddPopUpContent, which makes the picture and the text it needs.
    PopUpSheet& sheet = dialog.paper.Parent()->Add<PopUpSheet>();
    sheet.picture = popUp._ContentImage;
    sheet.text = popUp._ContentText;
    return sheet;
}

}  // namespace

void BuildPopUpPool(SceneObject& root) {
    root.Add<Camera>(false);
    root.Add<PopUp>();
}

void BuildStandardPopUp(SceneObject& root) {
    AddStandardDialog(root);
}

void BuildConsentPopUp(SceneObject& root) {
    PopUpSheet& sheet = AddStandardDialog(root);
    // The text's parent is the content panel and the next one up is the paper, so the link lies
    // beside the content panel. It has no size yet; the sheet gives it one.
    SceneObject& link = kit::Group(*sheet.text->Object().Parent()->Parent(), "OpenLink", At(anchor::Top, {}, {}));
    // Reaches 10 further than the link above and below, which makes it 120 high and easier to hit.
    kit::Group(link, "TapArea", Fill({.top = -10, .bottom = -10})).Add<Graphic>().catchesTaps = true;
    kit::Caption(link, "Caption", Fill(), "<TERMS_LINK>", {.size = 42, .color = theme::Blue.lip})
        .Object()
        .Add<Underline>();
    link.Add<TButton>().OnClick.Add(&link.Add<OpenLinkForGDPR>(), &OpenLinkForGDPR::OpenLink);
    // From here on the sheet reserves 110 for the link, which the standard pop-up does without.
    sheet.link = link;
}

}  // namespace zorvan
