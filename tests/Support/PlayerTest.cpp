/*
 * Plays the card game through what the screen shows and what a tap can reach. PrepareLevel sets
 * the rules, settings and profile before the start, PlayFromMenu leads to a dealt board, and the
 * pair methods then play it. Waiting is done by stepping the game until a condition holds, and a
 * wait that runs out throws.
 */
#include "Support/PlayerTest.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void PlayerTest::Tune(const std::string& key, std::string_view patch) {
    const Path path = "Settings/RemoteConfigSettings.json";
    PatchAsset(path, "{}");
    Json settings = Json::parse(ReadFile(AssetFolder() / path));
    Json& defaults = settings["DefaultsDictionary"];
    // The keys and values are parallel arrays, so a key's position finds its value. An unknown key
    // gives the position past the end, where `at` throws.
    const auto index = std::ranges::find(defaults["_keys"], Json(key)) - defaults["_keys"].begin();
    defaults["_values"].at(index)["StringValue"].merge_patch(Json::parse(patch));
    WriteAsset(path, settings.dump());
}

void PlayerTest::PrepareLevel(int level, std::string_view profilePatch, bool specialLevels) {
    SetRules(R"({"PlayButtonTakesToGame": true})");
    if (!specialLevels) Tune("GAME_PLAY", R"({"SPECIAL_LEVELS": 0})");
    // Level 5 gives the wins 1 to 4, and level 1 gives none.
    std::vector<int> wins(level - 1);
    std::iota(wins.begin(), wins.end(), 1);
    Json patch =
        Json::parse(R"({"_TutorialsCompleted": ["HintTutorial"], "CookiesSeen": true, "RatePopUpSeen": true})");
    // The caller's patch goes in last, so it overrides these defaults. A list in it replaces the
    // whole list here.
    patch.merge_patch(Json::parse(profilePatch));
    StoreProfile(wins, patch.dump());
}

void PlayerTest::PlayFromMenu() {
    // A look that closes an ad counts as not ready, so the menu is judged afresh on a later one.
    if (!StepUntil([this] { return !CloseAd() && CanTap("playButton"); }, 20)) throw std::runtime_error("no menu");
    TapWhenReady("playButton");
    WaitForBoard();
}

void PlayerTest::StartLevel(int level, std::string_view profilePatch, bool specialLevels) {
    PrepareLevel(level, profilePatch, specialLevels);
    Start();
    PlayFromMenu();
}

void PlayerTest::WaitForBoard() {
    const auto isDealt = [this] {
        return !CloseAd() && !CardsFaceDown().empty() && !Sees("LoadingScreen") && !Sees("FakeBackground");
    };
    if (!StepUntil(isDealt, 20)) throw std::runtime_error("no board was dealt in " + Scene());
}

bool PlayerTest::CloseAd() {
    for (const char* button : {"InterstitialAd/closeButton", "RewardedAd/closeButton"}) {
        if (!CanTap(button)) continue;
        Tap(button);
        return true;
    }
    return false;
}

void PlayerTest::WatchVideo() {
    if (!StepUntil([this] { return Sees("RewardedAd"); })) throw std::runtime_error("no video was shown");
    Step(5.1);
    Tap("RewardedAd/closeButton");
}

PlayerTest::Items PlayerTest::Cards() {
    Items cards = Look().items;
    std::erase_if(cards, [](const ScreenView::Item& item) { return !item.card; });
    // The order by id puts twins side by side, which AwaitCards and the pair methods rely on.
    std::ranges::stable_sort(cards, {}, [](const ScreenView::Item& item) { return item.card->id; });
    return cards;
}

PlayerTest::Items PlayerTest::CardsFaceDown() {
    Items cards = Cards();
    std::erase_if(cards, [](const ScreenView::Item& item) { return item.card->up; });
    return cards;
}

PlayerTest::Items PlayerTest::AwaitCards(int count) {
    Items cards;
    const auto areReady = [&] {
        cards = CardsFaceDown();
        // Walks the sorted cards two by two. Ids 1, 1, 2, 2 pass, while 1, 2, 2 fail at once,
        // because the twin of card 1 is not face down.
        for (std::size_t index = 0; index < cards.size(); index += 2) {
            if (index + 1 == cards.size() || cards[index].card->id != cards[index + 1].card->id) return false;
        }
        return std::ssize(cards) >= count &&
               std::all_of(cards.begin(), cards.begin() + count, std::mem_fn(&ScreenView::Item::tap));
    };
    if (!StepUntil(areReady)) throw std::runtime_error("the cards cannot be played in " + Scene());
    return cards;
}

void PlayerTest::MatchPair() {
    const Items cards = AwaitCards(2);
    Tap(cards[0]);
    Tap(cards[1]);
}

void PlayerTest::MissPair() {
    const Items cards = AwaitCards(4);
    Tap(cards[0]);
    // Cards 0 and 1 are twins, so card 2 is the first of the next pair.
    Tap(cards[2]);
}

void PlayerTest::ClearBoard() {
    // The pairs are counted once, before the first match: six cards face down give three rounds.
    // Waiting for cards again after the last round would fail on an empty board.
    for (int pairs = std::ssize(AwaitCards(2)) / 2; pairs > 0; --pairs) MatchPair();
}

void PlayerTest::WinLevel() {
    ClearBoard();
    WaitForPopUp("WinPopUp");
    TapWhenReady("WinPopUp/continueBtn");
}

int PlayerTest::TakeSounds(std::string_view alias) {
    int count = 0;
    // The limit of 99 ends the loop even if the sound never falls silent.
    for (; count < 99 && SoundSystem::i()->IsPlayingSound(alias); ++count) SoundSystem::i()->StopClipAlias(alias);
    return count;
}

}  // namespace zorvan
