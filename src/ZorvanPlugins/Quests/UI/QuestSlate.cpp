/*
 * Fills one row of the quest list and picks which of its looks is shown. The overloads that take
 * numbers turn them into text and call the text overload, which stores everything and then calls
 * the parameterless Initialize of the derived class. That one chooses the view and writes the
 * texts from the stored members, so these must be set first. Drags and wheel turns are passed on
 * to the list that holds the row.
 */
#include "ZorvanPlugins/Quests/UI/QuestSlate.h"

#include <charconv>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give 0. A value
// out of range leaves `number` untouched, so it gives 0 too.
float NumberIn(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return end == text.data() + text.size() ? number : 0;
}

}  // namespace

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state,
                                     std::string max, std::string current) {
    Max = std::move(max);
    Current = std::move(current);
    Max_float = NumberIn(Max);
    Current_float = NumberIn(Current);
    myState = state;
    myQuest = std::move(quest);
    // Read through `myQuest`, since `quest` has been moved from by now. The quest must not be
    // null.
    Reward = std::to_string(myQuest->Reward());
    ViewPort = std::move(viewPort);
    Initialize();
}

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state,
                                     int max, int current) {
    Initialize(std::move(quest), std::move(viewPort), state, std::to_string(max), std::to_string(current));
}

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state,
                                     float max, float current) {
    Initialize(std::move(quest), std::move(viewPort), state, Format("{0}", max), Format("{0}", current));
}

DragHandler* QuestSlate_Template::List() const {
    // Null without a view port or when it has no DragHandler; the callers then drop the event.
    return ViewPort ? ViewPort->Get<DragHandler>() : nullptr;
}

void QuestSlate_Template::HandOn(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const {
    if (List() && !NoDrag) (List()->*handler)(event);
}

void QuestSlate_Template::OnWheel(float notches) {
    // NoDrag holds back drags only; the wheel still scrolls the list.
    if (List()) List()->OnWheel(notches);
}

void QuestSlate::Initialize() {
    constexpr float CollectedHeight = 100, Height = 140;
    // A quest that is no longer under way counts as full: with a maximum of "5" and a current of
    // "3", Current becomes "5".
    if (myState != QuestSlateState::Active) Current = Max;
    Set_GO(myState);
    Extensions::SetHeight(GetRect(), myState == QuestSlateState::Completed ? CollectedHeight : Height);
    Update_Default(myState);
}

void QuestSlate::Click() {
    // A listener builds the list anew, and this row may get another quest.
    if (const std::shared_ptr<Quest> quest = myQuest) OnClick.Raise(*quest, *this);
}

bool QuestSlate::HasProgress() const {
    // Only the first condition decides whether the row has a counter; further conditions have no
    // say.
    const QuestCondition* first = myQuest ? myQuest->FirstCondition() : nullptr;
    return first && first->isConditionHasProgress;
}

const Handle<SceneObject>& QuestSlate::ViewFor(QuestSlateState state) const {
    if (state == QuestSlateState::Active) return HasProgress() ? Active_Progress_GO : Active_NoProgress_GO;
    return state == QuestSlateState::ReadyToCollect ? Collect_GO : Completed_GO;
}

// Turns on the view for `state` and turns the others off. The Active look depends on `myQuest`
// through HasProgress, so the quest must be set before. On a row without a quest, ResetSlate shows
// the look without a counter.
void QuestSlate::Set_GO(QuestSlateState state) {
    for (const auto& view : {Active_Progress_GO, Active_NoProgress_GO, Collect_GO, Completed_GO}) {
        view->SetActive(view == ViewFor(state));
    }
}

void QuestSlate::Update_Default(QuestSlateState state) {
    // A quest without conditions has no title, and must not keep that of the quest that had the row before.
    const QuestCondition* first = myQuest->FirstCondition();
    Set_Title(first ? Localization::Translate(first->Desc_Key(), {Max}) : "");
    // Only a quest that is ready to collect leaves the button usable.
    Set_ButtonState(state == QuestSlateState::ReadyToCollect);
    Active_Progress_ProgressText->SetText(Current + "/" + Max);
    // The bar works from the parsed numbers, while the text above uses the strings. The bar may be
    // left out of a row; the progress text may not.
    if (Active_Progress_Bar) Active_Progress_Bar->SetFillAmount(Fraction(Current_float, Max_float));
    Set_Reward(Reward, state);
}

// Writes to the hidden views too, so the title is right whichever of them is turned on later.
void QuestSlate::Set_Title(const std::string& title) {
    for (const auto& text :
         {Active_Progress_TitleText, Active_NoProgress_TitleText, Collect_TitleText, Completed_TitleText}) {
        text->SetText(title);
    }
}

// The Active branch picks its text by the same test as ViewFor, so the reward lands in the view
// that is shown. A collected quest shows no reward, and nothing is written for it.
void QuestSlate::Set_Reward(const std::string& reward, QuestSlateState state) {
    if (state == QuestSlateState::ReadyToCollect) {
        Collect_MoneyRewardText->SetText(Localization::Translate("<COLLECT>") + " " + reward);
    } else if (state == QuestSlateState::Active) {
        (HasProgress() ? Active_Progress_MoneyRewardText : Active_NoProgress_MoneyRewardText)->SetText(reward);
    }
}

void QuestSlate::Set_Color(Color color, QuestSlateState state) {
    // Colours the view that belongs to `state`, even if the row is showing another one at the
    // moment.
    for (Text* text : ViewFor(state)->GetAllBelow<Text>(true)) text->SetColor(color);
}

void QuestSlate::Set_ButtonState(bool active) {
    // A row without a button only logs a warning and can still be shown.
    if (!myButton) return Trace::LogWarning("No TButton on QuestSlate: " + Object().Name());
    myButton->SetInteractable(active);
}

}  // namespace zorvan
