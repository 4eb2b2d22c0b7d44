#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Pool.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {

/// A row of a leaderboard: place, photo, name and score. Positions count from 0.
class ScoresUI : public PoolObject {
public:
    /// Give `username` a literal style: it shows what somebody else typed.
    Handle<Text> username, positionText, score;
    /// `photo` is disabled while there is none.
    Handle<Image> photo, scoreBG;
    std::vector<Handle<SceneObject>> positionIcons;
    /// The last one serves every later place.
    std::vector<Color> positionColors;
    Color normalColor, playerColor;
    /// Active on the player's row.
    Handle<SceneObject> playerMark;
    /// An optional badge, which is the image's parent.
    Handle<Image> prizeImage;
    Handle<Text> prizeText;
    std::string userID;

    void Initialize(const ZorvanUser& user, std::int64_t position, bool isPlayer, bool loadPhoto);
    /// Without a user the row is released.
    void Initialize(const ZorvanUser* user, std::int64_t position, bool isPlayer, bool loadPhoto,
                    const std::string& currency, std::int64_t prize);

    void SetScore(std::int64_t userScore, std::int64_t position, bool isPlayer);
    void SetUserPhoto(const ZorvanUser& user);
    void OnGetImageAsyncCompleted();
    Color GetTextColorFromPosition(std::int64_t position) const;
    Color GetColorFromPosition(std::int64_t) const { return normalColor; }
    void ActivePositionIcon(std::int64_t position);
    void SetPrizeActive(bool active);
    static Sprite GetCurrencySprite(const std::string& currency);

    void GetPoolObject() override { Object().SetActive(true); }
    void ReleasePoolObject() override;
    void OnDisable() override { StopWaitingForPhoto(); }

private:
    void ShowPhoto(const Sprite& sprite);
    void StopWaitingForPhoto();
};

}  // namespace zorvan
