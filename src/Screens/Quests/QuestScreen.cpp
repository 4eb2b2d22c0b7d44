/*
 * Builds the quest pop-up and the mark that a button wears for quests. The pop-up's
 * `QuestUIManager` gets all it works with from here: the scrolling list, two separators inside it,
 * a template made by `BuildQuestRow`, the colours for the three states and the notice for an empty
 * list. No quest row is placed here, only the template.
 */
#include "Screens/Quests/QuestScreen.h"

#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Quests/QuestRow.h"
#include "ZorvanPlugins/Quests/UI/QuestLight.h"
#include "ZorvanPlugins/Quests/UI/QuestUIManager.h"

namespace zorvan {
namespace {

// The group takes the full row width while the line is 80 shorter, 752 of 832, which leaves 40
// free at each end.
SceneObject& AddQuestSeparator(SceneObject& list, std::string name) {
    SceneObject& separator = kit::Group(list, std::move(name), At({}, {QuestRowWidth, 24}));
    kit::Rounded(separator, "Line", At({}, {QuestRowWidth - 80, 6}), theme::Sheet.lip, 3);
    return separator;
}

void AddQuestList(QuestUIManager& popUp, SceneObject& paper) {
    SceneObject& window = kit::Group(paper, "ScrollView", Fill({24, 96, 24, 44}));
    popUp.ScrollView = kit::AddList(window, "ContentToSpawnIn", QuestRowWidth, 18);
    // The list is read through `ScrollView`, so that field has to be set first.
    SceneObject& list = *(popUp.ContentToSpawnIn = popUp.ScrollView->content);
    popUp.Separador1 = AddQuestSeparator(list, "Separador1");
    popUp.Separador2 = AddQuestSeparator(list, "Separador2");
    popUp.OriginalSlate = Template("QuestSlate", BuildQuestRow);
}

}  // namespace

void BuildQuestPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<QuestUIManager>(root, {.title = "<MENU_QUESTS>", .height = 1120});
    popUp.AndroidBackClosable = true;
    popUp.QuestActiveColor = theme::Ink;
    popUp.QuestToCollectColor = theme::Green.lip;
    popUp.QuestCompletedColor = theme::SoftInk;
    AddQuestList(popUp, dialog.paper);
    popUp.EmptyNotice =
        kit::AddEmptyNotice(dialog.paper, "EmptyNotice", "Large/fox", "<QUESTS_EMPTY>", "<QUESTS_EMPTY_ADVICE>");
    dialog.AddCloseButton().OnClick.Add(&popUp, &QuestUIManager::BackToMenuScene);
}

void AddQuestLight(SceneObject& button) {
    SceneObject& light = kit::AddBadge(button, "QuestLight", "!").root;
    kit::Breathe(light, 0.1f);
    light.SetActive(false);
    // The component sits on the button and not on the light, so it stays active while the light is
    // hidden.
    button.Add<QuestLight>(light);
}

}  // namespace zorvan
