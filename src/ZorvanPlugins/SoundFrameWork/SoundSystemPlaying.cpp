/*
 * Turns requests to play, fade or stop into calls on a channel. An alias is first resolved to a
 * row of the store, the row becomes a fresh config, and the config goes through `PlayClipCustom`
 * or `PlayMusicCustom` to `PlayOn`, which starts it. Sounds take the channel that
 * `GetFreeAudioSource` picks, while music has just the one. Searches for something that is playing
 * look at the last config of each channel in use.
 */
#include <algorithm>

#include "ZorvanPlugins/SoundFrameWork/SoundDiagnostics.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

// The row comes by value, so setting the flag leaves the store's row as it was. Because of `|=`, a
// row that already wants the defaults keeps them when the caller passes false. Fades and callback
// belong to this one request.
template <class Config, class Row>
std::shared_ptr<Config> RequestFor(Row row, bool useDefaults, float fadeIn, float fadeOut, Action onFinish) {
    row.useDefaults |= useDefaults;
    auto request = std::make_shared<Config>(row);
    request->FadeInTime = fadeIn;
    request->FadeOutTime = fadeOut;
    request->OnClipFinish = std::move(onFinish);
    return request;
}

// Expects a request that is not null, which both callers check first. A missing channel is passed
// back as null without an error line, and then nothing is started.
template <class Channel>
Channel* PlayOn(Channel* channel, SoundRequest request) {
    if (!request->Clip) return Diagnose(Log::Error, "Clip is null");
    if (channel) channel->PlayClip(std::move(request));
    return channel;
}

/// Null for a channel that is idle.
const SoundConfig* PlayingOn(const SoundSource* channel) {
    // `LastClipPlayed` is read only while the channel is in use, so a sound that has ended can't
    // match a search.
    return channel && channel->InUse() ? channel->LastClipPlayed.get() : nullptr;
}

// Compares one member of the playing config, the alias or the clip, and returns the first match in
// channel order.
SoundSource* FirstPlaying(const std::vector<Handle<SoundSource>>& channels, auto field, const auto& value) {
    for (const auto& channel : channels) {
        const SoundConfig* playing = PlayingOn(channel.Get());
        if (playing && playing->*field == value) return channel.Get();
    }
    return nullptr;
}

// The result is a `nullptr_t` so that it converts to a sound channel and to a music channel alike.
std::nullptr_t AliasNotFound(std::string_view alias) {
    return Diagnose(Log::Warning, "Alias: {0} not found", alias);
}

}  // namespace

SoundSource* SoundSystem::GetFreeAudioSource() const {
    // Of equal values the first wins: with 3, 1.2 and 1.2 seconds left, the second channel is
    // chosen. It may still be playing when no channel is idle. With no channels at all, the result
    // is the end iterator, which must not be dereferenced.
    const auto soonest = std::ranges::min_element(sources, {}, &SoundSource::TimeRemaining);
    return soonest == sources.end() ? nullptr : soonest->Get();
}

SoundSource* SoundSystem::SearchSoundSourcePlayingThisAlias(std::string_view alias) const {
    return FirstPlaying(sources, &SoundConfig::Alias, alias);
}

SoundSource* SoundSystem::PlayClipCustom(SoundRequest config) {
    return config ? PlayOn(GetFreeAudioSource(), std::move(config)) : Diagnose(Log::Error, "SoundConfig is null");
}

SoundSource* SoundSystem::PlayClipCustom(const AudioClip& clip, float volumen, float pitch, float fadeInTime,
                                         float fadeOutTime, Action onFinish, QueueBehaviour queue) {
    if (!clip) return Diagnose(Log::Error, "AudioClip is null");
    // `UseDefaultPitch` is -4 and lies below -3, so it becomes `defaultPitch`; a pitch of exactly
    // -3 is kept.
    const SoundConfig sound(clip, volumen, PitchOrDefault(pitch), fadeInTime, fadeOutTime, queue, onFinish, "");
    return PlayClipCustom(std::make_shared<SoundConfig>(sound));
}

SoundSource* SoundSystem::PlayClipAlias(std::string_view Alias, bool UseDefaultValues, float fadeIn, float fadeOut,
                                        Action OnFinish) {
    const SoundParity* row = GetSoundByAlias(Alias);
    if (!row) return AliasNotFound(Alias);
    // `row` is a random one of the alias, so repeated calls can play different clips. Volume and
    // pitch are left to the row or the defaults.
    return PlayClipCustom(RequestFor<SoundConfig>(*row, UseDefaultValues, fadeIn, fadeOut, OnFinish));
}

SoundSource* SoundSystem::PlayClipAlias(std::string_view Alias, float volume, float pitch, QueueBehaviour queue,
                                        float fadeIn, float fadeOut, Action OnFinish) {
    const SoundParity* row = GetSoundByAlias(Alias);
    if (!row) return AliasNotFound(Alias);
    // Only the clip and the alias come from the row; volume, pitch and queueing are the caller's.
    // The alias has to go along, or `IsPlayingSound` could not find this sound.
    const SoundConfig sound(row->clip, volume, pitch, fadeIn, fadeOut, queue, OnFinish, row->Alias);
    return PlayClipCustom(std::make_shared<SoundConfig>(sound));
}

SoundSource* SoundSystem::PlayClipAliasOnce(std::string_view Alias, bool UseDefaultValues, float fadeIn, float fadeOut,
                                            Action OnFinish) {
    if (IsPlayingSound(Alias)) return GetFreeAudioSource();
    return PlayClipAlias(Alias, UseDefaultValues, fadeIn, fadeOut, OnFinish);
}

void SoundSystem::FadeSound(SoundSource* source, float time, float targetVolume, Action Onfinish) {
    if (source) source->FadeTo(time, targetVolume, Onfinish);
}

bool SoundSystem::FadeSound(std::string_view Alias, float time, float targetVolume, Action Onfinish) {
    SoundSource* source = SearchSoundSourcePlayingThisAlias(Alias);
    // A null source is ignored by the other overload, so `Onfinish` does not run when the alias
    // isn't playing. The caller learns that from the false result.
    FadeSound(source, time, targetVolume, Onfinish);
    return source != nullptr;
}

void SoundSystem::StopClip(const AudioClip& clip, float fadeOut, Action OnFinish) {
    if (SoundSource* source = FirstPlaying(sources, &SoundConfig::Clip, clip)) source->StopPlaying(fadeOut, OnFinish);
}

void SoundSystem::StopClipAlias(std::string_view alias, float fadeOut, Action OnFinish) {
    // Goes by the clips of the rows and not by the alias a channel recorded, so a clip started
    // through `PlayClipCustom` is stopped too. Each row stops one channel at most, and `OnFinish`
    // is handed to each of those stops: up to three times for an alias with three rows.
    for (const SoundParity* row : GetAllSoundByAlias(alias)) StopClip(row->clip, fadeOut, OnFinish);
}

MusicSource* SoundSystem::PlayMusicCustom(std::shared_ptr<MusicConfig> musicConfig) {
    // The null check comes before `PlayOn`, which reads the clip straight away.
    return musicConfig ? PlayOn(musicSource.Get(), musicConfig) : Diagnose(Log::Error, "musicConfig is null");
}

MusicSource* SoundSystem::PlayMusicCustom(const AudioClip& clip, float volumen, bool loop, float pitch,
                                          float fadeInTime, float fadeOutTime, Action onFinish, QueueBehaviour queue) {
    if (!clip) return Diagnose(Log::Error, "AudioClip is null");
    const SoundConfig sound(clip, volumen, PitchOrDefault(pitch), fadeInTime, fadeOutTime, queue, onFinish, "");
    return PlayMusicCustom(std::make_shared<MusicConfig>(sound, loop ? LoopBehaviour::Loop : LoopBehaviour::NoLoop));
}

MusicSource* SoundSystem::PlayMusicAlias(std::string_view Alias, bool UseDefaultValues, float fadeIn, float fadeOut,
                                         Action OnFinish) {
    const MusicParity* row = GetMusicByAlias(Alias);
    if (!row) return AliasNotFound(Alias);
    return PlayMusicCustom(RequestFor<MusicConfig>(*row, UseDefaultValues, fadeIn, fadeOut, OnFinish));
}

MusicSource* SoundSystem::PlayMusicAlias(std::string_view Alias, float volume, float pitch, LoopBehaviour loop,
                                         QueueBehaviour queue, float fadeIn, float fadeOut, Action OnFinish) {
    const MusicParity* row = GetMusicByAlias(Alias);
    if (!row) return AliasNotFound(Alias);
    const SoundConfig sound(row->clip, volume, pitch, fadeIn, fadeOut, queue, OnFinish, row->Alias);
    return PlayMusicCustom(std::make_shared<MusicConfig>(sound, loop));
}

bool SoundSystem::IsPlayingMusic(std::string_view Alias) const {
    const SoundConfig* playing = PlayingOn(musicSource.Get());
    // An idle or missing music channel gives null here, and so false.
    return playing && playing->Alias == Alias;
}

void SoundSystem::StopMusic(float fadeOut, Action OnFinish) {
    // Without a music channel the callback runs at once, inside the call, so that a caller who
    // waits for the end can go on. `FadeMusic` does the same.
    musicSource ? musicSource->StopPlaying(fadeOut, OnFinish) : OnFinish();
}

void SoundSystem::FadeMusic(float time, float targetVolume, Action OnFinish) {
    musicSource ? musicSource->FadeTo(time, targetVolume, OnFinish) : OnFinish();
}

}  // namespace zorvan
