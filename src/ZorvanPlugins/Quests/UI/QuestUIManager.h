#pragma once

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/Quests/Quest.h"
#include "ZorvanPlugins/Quests/UI/QuestSlate.h"

namespace zorvan {

class ScrollView;

/// Lists the optional quests in three groups: ready to collect, under way, and collected. A tap on a ready row
/// collects its quest.
class QuestUIManager_Template : public AdvancedPopUp, public HasInstance<QuestUIManager_Template> {
public:
    /// Makes an object with a `QuestSlate`.
    Template OriginalSlate;
    /// The rows made so far. An inactive one is free.
    std::vector<Handle<QuestSlate>> Pool;
    Handle<SceneObject> ContentToSpawnIn;
    Handle<zorvan::ScrollView> ScrollView;
    bool UseSeparators = true;
    Handle<SceneObject> Separador1, Separador2;
    /// Shown in place of a list without rows.
    Handle<SceneObject> EmptyNotice;
    Color QuestCompletedColor, QuestActiveColor, QuestToCollectColor;

    void InitializePopUp() override;
    void ClosePopUp() override { BackToMenuScene(); }
    virtual void BackToMenuScene();
    /// A row's tap and a close request are accepted.
    virtual bool Clickable() const { return Interactable(); }
    virtual void SetClickable(bool clickable) { SetInteractable(clickable); }

    /// Builds the list.
    virtual void Initialize();
    virtual Color GetColorByState(QuestSlateState state) const;
    virtual Routine WaitFor(float time, Action act);

    void OnWake() override;
    void OnDisable() override;

protected:
    virtual QuestSlate& DameUnQuestSlateLibre();
    virtual QuestSlate& CreaUnNuevoSlate();
    virtual void QuitarQuestSlate(QuestSlate& row);
    virtual void QuitarTodosLosQuestSlates();

    /// These add to the end of the list.
    virtual void InstanciarSeparador(SceneObject& separator);
    virtual void InstanciarDesdeLista(const QuestList& list);
    virtual Routine WaitForGoTop();

    virtual QuestSlateState CalculaQuestSlateState(const Quest& quest) const;
    /// The target and the counter of the quest's first condition; empty where there is none to show.
    virtual std::string DameMaximo(Quest& quest) const;
    virtual std::string DameCurrent(Quest& quest) const;

    virtual void OnQuestSlateClickListener(Quest& quest, QuestSlate& row);
};

/// The game's quest pop-up.
class QuestUIManager : public QuestUIManager_Template {};

}  // namespace zorvan
