#include "ZorvanPlugins/Widgets/IconAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Enum.h"
#include "Engine/UI/Image.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"

namespace zorvan {
namespace {
constexpr int OddCard = 1, TwinCard = 2;
}

void IconAnimation::OnStart() {
    for (std::size_t card = 0; card < cards.size(); ++card) initialPos[card] = cards[card]->GetRect().Position();
    Start(Demo());
    DealPictures();
}

void IconAnimation::ResetPos() {
    for (std::size_t card = 0; card < cards.size(); ++card) cards[card]->GetRect().SetPosition(initialPos[card]);
}

void IconAnimation::DealPictures() {
    if (!Memory::i()) return;
    const auto pictures = Memory::i()->GetSpriteList(Extensions::RandomItem(EnumValues<Categories>()), 2);
    for (std::size_t card = 0; card < icons.size(); ++card) icons[card]->SetSprite(pictures.at(card == OddCard));
}

Routine IconAnimation::Demo() {
    for (;;) {
        auto miss = TurnUp(OddCard);
        co_await miss;
        TurnDown(OddCard);
        Play(OddCard, "Wrong");
        co_await Seconds(2);

        auto match = TurnUp(TwinCard);
        co_await match;
        Play(TwinCard, "Correct");
        auto meeting = Meet();
        co_await meeting;
        TurnDown(TwinCard);
        co_await Seconds(1);
        ResetPos();
        co_await Seconds(2);
        Play(TwinCard, "Hidden");
    }
}

Routine IconAnimation::TurnUp(int other) {
    co_await Seconds(1);
    cards[0]->SetBool("Showed", true);
    co_await Seconds(1);
    cards[other]->SetBool("Showed", true);
    co_await Seconds(0.5f);
}

void IconAnimation::TurnDown(int other) {
    for (const int card : {0, other}) cards[card]->SetBool("Showed", false);
}

void IconAnimation::Play(int other, std::string_view state) {
    for (const int card : {0, other}) cards[card]->Play(state);
}

Routine IconAnimation::Meet() {
    return Tween(0.2f, [this](float t) {
        cards[0]->GetRect().SetPosition(Lerp(initialPos[0], initialPos[TwinCard], t / 2));
        cards[TwinCard]->GetRect().SetPosition(Lerp(initialPos[TwinCard], initialPos[0], t / 2));
    });
}

}  // namespace zorvan
