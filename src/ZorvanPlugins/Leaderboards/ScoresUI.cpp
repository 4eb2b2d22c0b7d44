/*
 * Shows one user of a leaderboard in a reusable row: name, place, score, photo and an optional
 * prize. Initialize drops what the row still awaits for its previous user, fills every part anew
 * and makes the row visible at the end. A photo that has to be downloaded arrives through a shared
 * event, on which the row looks up its own user's picture; releasing the row ends that
 * subscription.
 */
#include "ZorvanPlugins/Leaderboards/ScoresUI.h"

#include <ranges>

#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/Photos/DownloadImageManager.h"

namespace zorvan {
namespace {

/// More than a row has room for, and few enough to set in no time.
std::string StartOfName(std::string_view name) {
    constexpr int Characters = 64, LongestCharacter = 4;
    std::string start;
    // The first 64 characters, at four bytes or fewer each, fit in 256 bytes, so a long name is
    // not decoded whole. A character split by the cut lies beyond the 64th and is not taken.
    const auto characters = CodePoints(name.substr(0, Characters * LongestCharacter));
    for (const std::string_view character : characters | std::views::take(Characters)) {
        // Control characters such as line breaks become spaces. Without the cast, bytes above 0x7F
        // could be negative where char is signed, and accented letters would turn into spaces as
        // well.
        start += static_cast<unsigned char>(character.front()) < ' ' ? " " : character;
    }
    return start;
}

}  // namespace

void ScoresUI::Initialize(const ZorvanUser& user, std::int64_t position, bool isPlayer, bool loadPhoto) {
    // Must precede the new id, since a reused row may still be subscribed for its previous user.
    StopWaitingForPhoto();
    userID = user.uid;
    username->SetText(StartOfName(user.username));
    // Positions count from zero, so position 0 reads "1.".
    positionText->SetText(Format("{0}.", position + 1));
    positionText->SetColor(GetTextColorFromPosition(position));
    ActivePositionIcon(position);
    SetScore(user.score, position, isPlayer);
    loadPhoto ? SetUserPhoto(user) : ShowPhoto(DownloadImageManager::Placeholder());
    SetPrizeActive(false);
    GetPoolObject();
}

void ScoresUI::Initialize(const ZorvanUser* user, std::int64_t position, bool isPlayer, bool loadPhoto,
                          const std::string& currency, std::int64_t prize) {
    // No user means an empty place, and the row is hidden.
    if (!user) return ReleasePoolObject();
    Initialize(*user, position, isPlayer, loadPhoto);
    if (prizeImage && prizeText && !currency.empty()) {
        prizeImage->SetSprite(GetCurrencySprite(currency));
        prizeText->SetText(Format("+{0}", prize));
    }
    // Comes after the other overload, which has switched the prize off. A prize of 0 stays hidden
    // even with a currency.
    SetPrizeActive(!currency.empty() && prize > 0);
}

void ScoresUI::SetScore(std::int64_t userScore, std::int64_t position, bool isPlayer) {
    // The player's own colour takes precedence over that of the place.
    scoreBG->SetColor(isPlayer ? playerColor : GetColorFromPosition(position));
    playerMark->SetActive(isPlayer);
    score->SetText(std::to_string(userScore));
}

void ScoresUI::SetUserPhoto(const ZorvanUser& user) {
    DownloadImageManager* photos = DownloadImageManager::i();
    // With a photo at hand, no address or no manager there is nothing to wait for; the row shows
    // what the user has, which may be no picture.
    if (user.photo || user.photoURL.empty() || !photos) return ShowPhoto(user.photo);
    // Subscribed before the request, so that an update raised during it is not missed.
    DownloadImageManager::OnAtlasUpdated.AddUnique({this, &ScoresUI::OnGetImageAsyncCompleted});
    ShowPhoto(photos->GetAtlasImageAsync(user.uid, user.photoURL));
}

void ScoresUI::OnGetImageAsyncCompleted() {
    // The event does not say whose picture arrived, so the row asks by its own id.
    ShowPhoto(DownloadImageManager::i()->GetImage(userID));
}

Color ScoresUI::GetTextColorFromPosition(std::int64_t position) const {
    // Places past the end share the last colour: with four colours, position 7 uses index 3. The
    // list needs at least one.
    return positionColors.at(std::min<std::size_t>(position, positionColors.size() - 1));
}

void ScoresUI::ActivePositionIcon(std::int64_t position) {
    // Visits every icon, so that the one left on by an earlier use goes off. A position beyond the
    // icons shows none.
    for (std::int64_t place = 0; const Handle<SceneObject>& icon : positionIcons) icon->SetActive(place++ == position);
}

void ScoresUI::SetPrizeActive(bool active) {
    if (prizeImage) prizeImage->Object().Parent()->SetActive(active);
}

Sprite ScoresUI::GetCurrencySprite(const std::string& currency) {
    // Any currency other than "Energy" gets the money picture.
    return ImageDictionary::GetImage(currency == "Energy" ? "EnergyShop" : "Money");
}

void ScoresUI::ReleasePoolObject() {
    StopWaitingForPhoto();
    Object().SetActive(false);
}

void ScoresUI::ShowPhoto(const Sprite& sprite) {
    photo->SetSprite(sprite);
    photo->SetEnabled(bool(sprite));
}

void ScoresUI::StopWaitingForPhoto() {
    DownloadImageManager::OnAtlasUpdated.RemoveAll(this);
}

}  // namespace zorvan
