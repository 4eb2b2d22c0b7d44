#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Moment.h"

namespace zorvan {

class JsonFields;

/// Who a player is online.
struct ZorvanUser_Template {
    static constexpr auto ANONYMOUS_ID = "00000000000000000";

    /// Empty when nobody is signed in.
    std::string uid;
    std::string username;
    /// Never saved.
    std::string email;
    std::string photoURL;

    const std::string& UserID() const { return uid; }
    const std::string& Username() const { return username; }
    const std::string& Email() const { return email; }
    const std::string& PhotoURL() const { return photoURL; }
};

/// The player's online record as the profile keeps it, and an entry of a leaderboard.
struct ZorvanUser : ZorvanUser_Template {
    ZorvanUser() = default;
    ZorvanUser(std::string username, std::string email, int score = 0, int level = 1,
               Moment connection = Moment::Now());

    /// The current player under a signed-in account, with the profile's progress.
    static ZorvanUser ForAccount(ZorvanUser_Template account);
    static ZorvanUser GetAnonymousUser(int score = 0, int level = 1);

    /// As wide as the scores of a board.
    std::int64_t score = 0;
    int level = 0;
    /// Never saved.
    Sprite photo;
    /// As a file time.
    std::int64_t lastConnection = 0;

    std::int64_t Score() const { return score; }
    int Level() const { return level; }
    const Sprite& Photo() const { return photo; }
    Moment LastConnection() const { return Moment::FromFileTime(lastConnection).ToLocal(); }

    void SetScore(std::int64_t userScore) { score = userScore; }
    void SetLevel(int userLevel) { level = userLevel; }
    /// Kept in memory only.
    void SetPhoto(Sprite picture) { photo = std::move(picture); }
    void SetLastConnection(Moment date) { lastConnection = date.ToFileTime(); }

    void Fields(JsonFields& field);
};

}  // namespace zorvan
