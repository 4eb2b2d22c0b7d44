#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Image;
class Quest;
class TButton;
class Text;

/// `Completed` is a quest that has been collected.
enum class QuestSlateState { Completed, Active, ReadyToCollect };

/// What a row of the quest list shows. It hands drags on to the list, so that it scrolls.
class QuestSlate_Template : public Component, public DragHandler {
public:
    static inline bool NoDrag = false;

    std::shared_ptr<Quest> myQuest;
    QuestSlateState myState = QuestSlateState::Completed;
    std::string Current, Max, Reward;
    /// 0 where the text is no number.
    float Current_float = 0, Max_float = 0;
    Handle<SceneObject> ViewPort;

    void Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state, std::string max,
                    std::string current);
    void Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state, int max,
                    int current);
    void Initialize(std::shared_ptr<Quest> quest, Handle<SceneObject> viewPort, QuestSlateState state, float max,
                    float current);

    void OnDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnDrag, event); }
    void OnBeginDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnBeginDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnEndDrag, event); }
    void OnWheel(float notches) override;

protected:
    /// Shows what has been set.
    virtual void Initialize() = 0;

private:
    DragHandler* List() const;
    void HandOn(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const;
};

/// A row with four looks: under way with a counter or without, ready to collect, and collected.
class QuestSlate : public QuestSlate_Template {
public:
    using QuestSlate_Template::Initialize;

    Handle<TButton> myButton;
    Handle<SceneObject> Active_Progress_GO, Active_NoProgress_GO, Collect_GO, Completed_GO;
    Handle<Text> Active_Progress_TitleText, Active_Progress_MoneyRewardText, Active_Progress_ProgressText;
    /// Filled as far as the counter has come.
    Handle<Image> Active_Progress_Bar;
    Handle<Text> Active_NoProgress_TitleText, Active_NoProgress_MoneyRewardText;
    Handle<Text> Collect_TitleText, Collect_MoneyRewardText;
    Handle<SceneObject> Collect_Initial_Pointing, Collect_Final_Pointing;
    Handle<Text> Completed_TitleText;

    Event<Quest&, QuestSlate&> OnClick;

    /// For the row's button.
    void Click();
    void NullOnClik() { OnClick.Clear(); }
    void ResetSlate() { Set_GO(QuestSlateState::Active); }

    void Set_GO(QuestSlateState state);
    void Update_Default(QuestSlateState state);
    void Set_Title(const std::string& title);
    void Set_Reward(const std::string& reward, QuestSlateState state);
    void Set_Color(Color color, QuestSlateState state);
    void Set_ButtonState(bool active);

private:
    void Initialize() override;
    bool HasProgress() const;
    const Handle<SceneObject>& ViewFor(QuestSlateState state) const;
};

}  // namespace zorvan
