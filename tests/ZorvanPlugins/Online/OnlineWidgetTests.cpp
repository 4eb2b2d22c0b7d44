/*
 * Builds small widget trees by hand, feeds them data and checks which parts are shown. In both
 * widgets the field points at an inner image or text while the parent object around it is what
 * gets switched, so the trees must keep that nesting.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Screens/Online/ScoreRow.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/Leaderboards/ScoresUI.h"
#include "ZorvanPlugins/Multiplayer/MultiplayerMenuButtonUI.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {
namespace {

using OnlineWidgets = EngineTest;

TEST_F(OnlineWidgets, ARowShowsItsBadgeOnlyWithAPrize) {
    SceneObject& root = SceneObject::Create("row");
    BuildScoreRow(root);
    ScoresUI& row = *root.Get<ScoresUI>();
    SceneObject& badge = root.AddChild("badge");
    // The row finds the badge as the parent of these two, so both have to hang directly under it.
    row.prizeImage = badge.AddChild("image").Add<Image>();
    row.prizeText = badge.AddChild("text").Add<Text>();

    const ZorvanUser user("Ada", "");
    row.Initialize(&user, 0, false, false, "Energy", 3);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(row.prizeText->GetText(), "+3");
    // The picture's name is the currency with "Shop" added: Energy gives EnergyShop.
    EXPECT_EQ(row.prizeImage->GetSprite(), ImageDictionary::GetImage("EnergyShop"));
    // A prize needs both an amount and a currency. Each pair lacks one of them, and the badge was
    // visible before, so it must be actively hidden.
    for (const auto& [currency, prize] : {std::pair{"Money", 0}, {"", 3}}) {
        row.Initialize(&user, 0, false, false, currency, prize);
        EXPECT_FALSE(badge.IsActive()) << prize;
    }
    // Without a user the whole row goes, whatever the prize.
    row.Initialize(nullptr, 0, false, false, "Money", 3);
    EXPECT_FALSE(root.IsActive());
}

TEST_F(OnlineWidgets, AMenuButtonFadesAndLocksWhileItsFeatureIsAway) {
    SceneObject& root = SceneObject::Create("button");
    SceneObject& bubble = root.AddChild("bubble");
    auto& button = root.Add<MultiplayerMenuButtonUI>();
    button.images = {root.AddChild("face").Add<Image>()};
    button.texts = {root.AddChild("caption").Add<Text>()};
    button.lockImg = root.AddChild("lock").Add<Image>();
    button.advice = bubble.AddChild("advice").Add<LocalizationText>("No network");
    // Unavailable comes first, so the second round also proves that full opacity returns and that
    // the lock and the advice bubble disappear again.
    for (const bool available : {false, true}) {
        button.Initialize(available);
        EXPECT_EQ(button.images[0]->Alpha(), available ? 1 : 0.5f);
        EXPECT_EQ(button.texts[0]->Alpha(), available ? 1 : 0.5f);
        EXPECT_NE(button.lockImg->Object().IsActive(), available);
        EXPECT_NE(bubble.IsActive(), available);
    }
}

}  // namespace
}  // namespace zorvan
