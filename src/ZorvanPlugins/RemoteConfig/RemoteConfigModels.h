#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZorvanPlugins/MemoryGame/Categories.h"

namespace zorvan {

class JsonFields;

/// A group of tuning values, which the remote configuration holds as one JSON text. They come from outside: expect
/// any number and empty lists.
struct RemoteConfigModel {
    virtual ~RemoteConfigModel() = default;

    virtual std::string_view key() const = 0;
};

struct GamePlay_RCSettings : RemoteConfigModel {
    static constexpr std::string_view RC_KEY = "GAME_PLAY";

    int TIME_TO_SPIN = 0, TIME_CHEST_GAME = 0, TIME_WITHOUT_AD = 0;
    /// Hints that come with the hint tutorial.
    int INITIAL_HINTS_AMOUNT = 0;
    /// Seconds for which a hint shows the cards.
    float HINT_TIME = 0;
    int HINT_TUTORIAL_LEVEL = 0;
    /// Hints for a video.
    int HINTS_REWARD = 1;
    /// Score for a pair, before the combo.
    int CARD_AMOUNT = 0;
    int ARCADE_UNLOCK_LEVELS = 0;
    /// A level whose id is a multiple of this limits the time or the moves.
    int SPECIAL_LEVELS = 0;
    /// Seconds and moves for each pair of such a level.
    int TIME_MULTIPLIER = 0, MOVES_MULTIPLIER = 0;
    /// Experience that losing one costs.
    int LOSE_EXP = 0;
    /// Easy levels in a row that share a category.
    int EASY_MODE_CHANGE_THEME_LEVELS = 0;
    /// Levels that may ask for a rating.
    std::vector<int> RATE_LEVELS;

    std::string_view key() const override { return RC_KEY; }
    void Fields(JsonFields& field);
};

struct Experience_RCSettings : RemoteConfigModel {
    static constexpr std::string_view RC_KEY = "EXPERIENCE";

    int EXP_PER_LEVEL = 0;
    /// For each league: what a division costs, and how many divisions it has.
    std::vector<int> EXP_TO_NEXT_LEVEL, TIER_DIVISIONS;

    std::string_view key() const override { return RC_KEY; }
    void Fields(JsonFields& field);
};

struct Ads_RCSettings : RemoteConfigModel {
    static constexpr std::string_view RC_KEY = "ADS";

    int INTERSTITIAL_EVERY_X = 0;
    /// Levels played from which a start shows an interstitial.
    int INIT_INTERSTITIAL_LEVEL = 0;
    /// The arcade level that is followed by one.
    int ARCADE_INTERSTITIAL_LEVEL = 0;
    /// Levels played from which each kind shows.
    int THRLVL_STATIC_INTERSTITIAL = 0, THRLVL_VIDEO_INTERSTITIAL = 0;

    std::string_view key() const override { return RC_KEY; }
    void Fields(JsonFields& field);
};

struct LevelParameters_RCSettings : RemoteConfigModel {
    static constexpr std::string_view RC_KEY = "LEVEL_PARAMETERS";

    /// Pairs from a level onward, as in "1:2;6:6;11:8".
    std::string LEVEL_PARAMETERS;
    /// What the easy mode goes through.
    std::vector<Categories> EASY_CATEGORIES;

    std::string_view key() const override { return RC_KEY; }
    void Fields(JsonFields& field);
};

struct Arcade_RCSettings : RemoteConfigModel {
    static constexpr std::string_view RC_KEY = "ARCADE";

    /// Seconds: of the countdown, less for each level, and lost by a wrong pair.
    float INITIAL_TIME = 0, LEVEL_LOSE_TIME = 0, FAIL_LOSE_TIME = 0;
    /// Score for each second left, and for each pair.
    int TIME_LEFT_MULTIPLIER = 0, CARD_AMOUNT = 0;
    /// Lives grow back up to the maximum: every so many minutes, so many of them.
    int MAX_ARCADE_COINS = 0, ARCADE_COINS_TIME = 0, ARCADE_COINS_TIME_AMOUNT = 0;
    int INITIAL_ARCADE_COINS = 0;
    /// Lives for a video, and how many such videos a day allows.
    int ARCADE_COINS_WATCH_AD_AMOUNT = 0, MAX_WATCH_AD_PER_DAY = 0;
    /// Lives never run out.
    bool INFINITE_MODE = false;

    std::string_view key() const override { return RC_KEY; }
    void Fields(JsonFields& field);
};

}  // namespace zorvan
