#include "Screens/Quests/QuestScreen.h"

#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Quests/QuestRow.h"
#include "ZorvanPlugins/Quests/UI/QuestLight.h"
#include "ZorvanPlugins/Quests/UI/QuestUIManager.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

SceneObject& AddQuestSeparator(SceneObject& list, std::string name) {
    SceneObject& separator = kit::Group(list, std::move(name), At({}, {QuestRowWidth, 24}));
    kit::Rounded(separator, "Line", At({}, {QuestRowWidth - 80, 6}), theme::Sheet.lip, 3);
    return separator;
}

void AddQuestList(QuestUIManager& popUp, SceneObject& paper) {
    SceneObject& window = kit::Group(paper, "ScrollView", Fill({24, 110, 24, 44}));
    window.Add<Graphic>().catchesTaps = true;
    window.Add<Mask>();
    SceneObject& list = kit::Group(window, "ContentToSpawnIn", At(anchor::Top, {}, {QuestRowWidth, 0}));
    list.rect.SetPivot(anchor::Top);
    list.Add<StackLayout>(Axis::Vertical, 18).padding = {.top = 10, .bottom = 10};
    list.Add<SizeFitter>();

    popUp.ScrollView = window.Add<ScrollView>();
    popUp.ScrollView->content = popUp.ContentToSpawnIn = list;
    popUp.Separador1 = AddQuestSeparator(list, "Separador1");
    popUp.Separador2 = AddQuestSeparator(list, "Separador2");
    popUp.OriginalSlate = Template("QuestSlate", BuildQuestRow);
}

SceneObject& AddNoQuestsNotice(SceneObject& paper) {
    SceneObject& notice = kit::Group(paper, "EmptyNotice");
    kit::Sunburst(notice, At({0, 130}, Square(640)));
    kit::Bob(kit::Picture(notice, "Fox", At({0, 130}, Square(340)), "Large/fox").Object());
    kit::Caption(notice, "Heading", At({0, -230}, {800, 100}), "<QUESTS_EMPTY>", {.size = 60});
    kit::Caption(notice, "Advice", At({0, -350}, {760, 130}), "<QUESTS_EMPTY_ADVICE>",
                 {.size = 44, .color = theme::SoftInk});
    return notice;
}

}  // namespace

void BuildQuestPopUp(SceneObject& root) {
    const kit::Dialog dialog = kit::AddDialog(root, {.title = "<MENU_QUESTS>", .height = 1120});
    QuestUIManager& popUp = root.Add<QuestUIManager>();
    popUp.AndroidBackClosable = true;
    popUp.animPanel = dialog.animation;
    popUp.QuestActiveColor = theme::Ink;
    popUp.QuestToCollectColor = theme::Green.lip;
    popUp.QuestCompletedColor = theme::SoftInk;
    AddQuestList(popUp, dialog.paper);
    popUp.EmptyNotice = AddNoQuestsNotice(dialog.paper);
    dialog.AddCloseButton().OnClick.Add(&popUp, &QuestUIManager::BackToMenuScene);
}

void AddQuestLight(SceneObject& button) {
    SceneObject& light = kit::AddBadge(button, "QuestLight", "!").root;
    kit::Breathe(light, 0.1f);
    light.SetActive(false);
    button.Add<QuestLight>(light);
}

}  // namespace zorvan
