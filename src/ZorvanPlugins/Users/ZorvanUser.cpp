#include "ZorvanPlugins/Users/ZorvanUser.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

ZorvanUser::ZorvanUser(std::string username, std::string email, int score, int level, Moment connection)
    : ZorvanUser_Template{.username = std::move(username), .email = std::move(email)},
      score(score),
      level(level),
      lastConnection(connection.ToFileTime()) {}

ZorvanUser ZorvanUser::ForAccount(ZorvanUser_Template account) {
    const Profile* profile = GameFlow::CurrentProfile();
    ZorvanUser user({}, {}, CurrencyManager::Balance(CurrencyManager::EXP), profile ? profile->CurrentExp() : 0);
    // Assigns only the identity part, so the score, level and connection time set by the
    // constructor stay. Without a profile the level is 0.
    static_cast<ZorvanUser_Template&>(user) = std::move(account);
    return user;
}

ZorvanUser ZorvanUser::GetAnonymousUser(int score, int level) {
    ZorvanUser user("Anonymous", "anonymous@example.org", score, level);
    user.uid = ANONYMOUS_ID;
    user.photoURL = "https://www.example.org/anonymous.png";
    return user;
}

void ZorvanUser::Fields(JsonFields& field) {
    field("uid", uid);
    field("username", username);
    field("photoURL", photoURL);
    field("score", score);
    field("level", level);
    field("lastConnection", lastConnection);
}

}  // namespace zorvan
