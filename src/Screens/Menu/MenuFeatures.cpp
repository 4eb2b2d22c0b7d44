/*
 * Builds the row of four feature buttons on the menu. Each slot is made first, with its caption,
 * and is then filled with a button that calls the menu controller or, for the gift, a component on
 * the slot itself. The slots are put in reading order once all four exist.
 */
#include "Game/Menu/MenuController.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "Screens/Quests/QuestScreen.h"
#include "ZorvanPlugins/DailyGift/DailyGiftUI.h"

namespace zorvan::menu {
namespace {

constexpr Place FeatureButtonPlace = At({}, {156, 162});

// The caption and the gift's timer both come from here, so they take exactly the same place below
// the button.
Text& AddFeatureLabel(SceneObject& slot, std::string name, std::string caption) {
    const Place below = At(anchor::Bottom, {0, -36}, {222, 56});
    Text& label = kit::Caption(slot, std::move(name), below, std::move(caption), {.size = 38, .color = theme::White});
    kit::PopIn(label.Object(), 0.4f);
    return label;
}

/// One of the four places in the row, with its caption below.
SceneObject& AddFeatureSlot(SceneObject& stage, int slot, std::string name, std::string caption) {
    // Centred on the stage: slots 0 to 3 stand at -342, -114, 114 and 342.
    SceneObject& root = kit::Group(stage, std::move(name), At({(slot - 1.5f) * 228, -474}, FeatureButtonPlace.size));
    AddFeatureLabel(root, "Label", std::move(caption));
    return root;
}

// The delay follows the slot's position, from about 0.26 seconds for the first to 0.42 for the
// last, so the slot must be placed before its button is added.
AnimTButton& AddFeatureButton(SceneObject& slot, std::string name, Sprite icon) {
    AnimTButton& button = kit::IconButton(slot, std::move(name), FeatureButtonPlace, std::move(icon));
    // From left to right.
    PopInButton(button, 0.34f + slot.rect.Position().x / 4500);
    return button;
}

// Builds both states of the gift on top of each other, a ready button and a waiting one, and hands
// them to DailyGiftUI.
void AddGift(SceneObject& slot) {
    auto& gift = slot.Add<DailyGiftUI>();
    // Relies on AddFeatureSlot having already added a child of this name.
    gift.GiftReadyText = slot.FindChild("Label");
    AnimTButton& ready = AddFeatureButton(slot, "GiftReadyButton", "Icons/wrapped-gift");
    kit::Breathe(*kit::FaceOf(ready).FindChild("Icon"), 0.12f, 1.1f);
    kit::AddBadge(kit::FaceOf(ready), "Badge", "!", 64);
    ready.OnClick.Add(&gift, &DailyGiftUI::GetGift);
    gift.GiftReadyButton = ready.Object();

    AnimTButton& waiting = AddFeatureButton(slot, "GiftNotReadyText", "Icons/wrapped-gift");
    // The waiting gift is a button for its looks alone: it takes no presses, and its icon is
    // dimmed.
    waiting.SetInteractable(false);
    kit::FaceOf(waiting).FindChild("Icon")->Get<Image>()->SetAlpha(0.55f);
    gift.GiftNotReadyText = waiting.Object();
    // Starts empty, in the place of the slot's own caption.
    gift.TimerText = AddFeatureLabel(slot, "TimerText", "");
}

void AddWheel(SceneObject& slot, MenuController& controller) {
    AnimTButton& button = AddFeatureButton(slot, "ShowRouletteUI", "Icons/ferris-wheel");
    button.OnClick.Add(&controller, &MenuController::ShowRouletteUI);
}

void AddQuests(SceneObject& slot, MenuController& controller) {
    AnimTButton& button = AddFeatureButton(slot, "ShowQuestUI", "Icons/scroll");
    button.OnClick.Add(&controller, &MenuController::ShowQuestUI);
    AddQuestLight(kit::FaceOf(button));
}

void AddRanking(SceneObject& slot, MenuController& controller) {
    // No click handler is added here; the controller gets the button itself.
    controller.leaderboardButton = AddFeatureButton(slot, "leaderboardButton", "Icons/trophy");
}

}  // namespace

void AddFeatures(SceneObject& stage, MenuController& controller) {
    SceneObject& gift = AddFeatureSlot(stage, 0, "Gift", "<MENU_GIFT>");
    AddGift(gift);
    SceneObject& wheel = AddFeatureSlot(stage, 1, "Wheel", "<MENU_WHEEL>");
    AddWheel(wheel, controller);
    SceneObject& quests = AddFeatureSlot(stage, 2, "Quests", "<MENU_QUESTS>");
    AddQuests(quests, controller);
    SceneObject& ranking = AddFeatureSlot(stage, 3, "Ranking", "<RANKING_TITLE>");
    AddRanking(ranking, controller);
    kit::InReadingOrder(stage, {gift, wheel, quests, ranking});
}

}  // namespace zorvan::menu
