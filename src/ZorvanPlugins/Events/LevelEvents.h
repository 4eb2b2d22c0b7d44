#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/Events/GEvent.h"

/// What passes between a level's controller, its cards and its head-up display.
namespace zorvan {

class Card;
struct CardData;
enum class Categories;

/// A deal: every pair twice, shuffled.
struct GEvent_InitLevel : GEvent<GEvent_InitLevel> {
    Categories category{};
    std::vector<std::shared_ptr<CardData>> cardsData;
    int size = 0;
    bool hasWaitTime = false;
    float waitTime = 0;
    bool cardInitialUsed = false;
};

struct GEvent_OnCardClicked : GEvent<GEvent_OnCardClicked> {
    Card* card = nullptr;
};

struct GEvent_HintClicked : GEvent<GEvent_HintClicked> {};

struct GEvent_UpdateHintAmount : GEvent<GEvent_UpdateHintAmount> {};

struct GEvent_Controller_HintTaken : GEvent<GEvent_Controller_HintTaken> {
    std::string Hint_Type;
    int LevelID = 0;
};

/// Switches the buttons around the board on or off.
struct GEvent_ActiveButton : GEvent<GEvent_ActiveButton> {
    bool active = false;
};

/// The labels of a start countdown, with the sound and pitch of each.
struct GEvent_StartGameAnimData : GEvent<GEvent_StartGameAnimData> {
    std::vector<std::string> labelsData;
    std::vector<std::string> labelsAlias;
    std::vector<float> labelsPitchs;
};

struct GEvent_LevelFinished : GEvent<GEvent_LevelFinished> {
    bool PlayerWon = false;
};

/// The number of arcade lives has changed.
struct GEvent_ArcadeCoinsUpdated : GEvent<GEvent_ArcadeCoinsUpdated> {
    int amount = 0;
};

}  // namespace zorvan
