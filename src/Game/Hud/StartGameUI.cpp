/*
 * Turns one event into a timed row of words. For each text a label is taken from the pool, filled,
 * and given a timer that will call its `Show`; a last timer calls `End`, which raises the event
 * and hides the object. The IDs of the timers are kept so that disabling the object can stop what
 * is still pending.
 */
#include "Game/Hud/StartGameUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {

void StartGameLabel::Show() {
    if (anim) {
        anim->SetEnabled(true);
        anim->Play("StartGame");
    }
    SoundSystem* sound = SoundSystem::i();
    if (sound && !alias.empty()) sound->PlayClipAlias(alias, sound->GetSoundAliasVolume(alias), pitch);
}

void StartGameLabel::GetPoolObject() {
    Object().SetActive(true);
}

void StartGameLabel::ReleasePoolObject() {
    Object().SetActive(false);
    if (anim) anim->SetEnabled(false);
}

void StartGameUI::OnWake() {
    constexpr int PooledLabels = 5;
    GEvent_StartGameAnimData::RegisterListener(this, &StartGameUI::OnStartGameAnimData);
    labels.emplace(labelTemplate, Object(), PooledLabels);
}

void StartGameUI::OnDisable() {
    // The timers hold plain pointers to pooled labels, so they must stop before the pool is
    // cleared below.
    for (const std::uint32_t id : std::exchange(timerIDs, {})) {
        if (TimeSystem* time = TimeSystem::i()) time->StopTimerWithID(id);
    }
    GEvent_StartGameAnimData::UnregisterAll(this);
    if (labels) labels->ClearPool();
}

void StartGameUI::OnStartGameAnimData(GEvent_StartGameAnimData& data) {
    SetLabels(data.labelsData, data.labelsAlias, data.labelsPitchs);
}

void StartGameUI::SetLabels(const std::vector<std::string>& texts, const std::vector<std::string>& aliases,
                            const std::vector<float>& pitches) {
    for (std::size_t index = 0; index < texts.size(); ++index) {
        StartGameLabel& word = labels->GetPoolObject();
        if (word.label) word.label->SetText(texts[index]);
        if (word.anim) word.anim->SetEnabled(false);
        // The lists may be shorter than the texts: a word without an alias is silent, and one
        // without a pitch plays at 1.
        word.alias = index < aliases.size() ? aliases[index] : "";
        word.pitch = index < pitches.size() ? pitches[index] : 1;
        Schedule(index, {&word, &StartGameLabel::Show});
    }
    // Three texts show at 0, 1 and 2 seconds and end at 3. Without texts the end is due at 0.
    Schedule(texts.size(), {this, &StartGameUI::End});
}

void StartGameUI::Schedule(std::size_t second, Action action) {
    const Handle<TimeSystem> time = TimeSystem::i();
    timerIDs.push_back(time->StartTimerWithID(static_cast<float>(second), {}, {this, [action] { action(); }}));
}

void StartGameUI::End() {
    OnAnimationEnd.Raise();
    Object().SetActive(false);
}

}  // namespace zorvan
