/*
 * Builds the sound channels and the optional music channel as child objects, keeps the two master
 * volumes, and passes alias lookups on to the store. `Initialize` must copy the settings before it
 * builds, because the channel count and the mixer groups are read from that copy. Later volume
 * changes travel through the two events that `Connect` hands to the channels.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

#include <algorithm>

#include "Engine/Sound/AudioPlayer.h"
#include "ZorvanPlugins/SoundFrameWork/SoundDiagnostics.h"
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"

namespace zorvan {
namespace {

/// More could never be heard apart, and each one costs a source of the sound device.
constexpr int MostSoundChannels = 32;

}  // namespace

void SoundSystem::Play(std::string_view alias) {
    if (!alias.empty() && i()) i()->PlayClipAlias(alias);
}

void SoundSystem::PlayOnce(std::string_view alias) {
    if (!alias.empty() && i()) i()->PlayClipAliasOnce(alias);
}

void SoundSystem::Initialize(std::shared_ptr<SoundSettings> asset, SoundStore* store) {
    settings = std::move(asset);
    // Without a store from the caller, the one on the same object serves.
    soundStore = store ? store : Object().Get<SoundStore>();
    ReDoSettings();
    BuildChannels();
}

void SoundSystem::ReDoSettings() {
    if (settings) static_cast<SoundSettings&>(*this) = *settings;
}

void SoundSystem::BuildChannels() {
    sources.clear();
    childs.clear();
    // A setting of 40 gives 32 channels and one of -5 gives none. Children beyond the count are
    // destroyed from the end, and the remaining ones are reused.
    const int count = std::clamp(NumberOfSoundChannels, 0, MostSoundChannels);
    while (Object().ChildCount() > count) Object().Child(Object().ChildCount() - 1).Destroy();
    while (Object().ChildCount() < count) Object().AddChild("");
    for (SceneObject* child : Object().Children()) {
        child->SetName(fmt::format("SoundChannel-{}", sources.size() + 1));
        sources.emplace_back(child->GetOrAdd<SoundSource>());
        Connect(*sources.back(), NewSoundMixerGroup, masterSoundVolume, OnSoundMasterVolumeChanged);
    }
    if (!MusicChannel) return;
    // Added after the loop, which would otherwise turn this child into a sound channel as well.
    musicSource = Object().AddChild("MusicChannel").Add<MusicSource>();
    Connect(*musicSource, MusicMixerGroup, masterMusicVolume, OnMusicMasterVolumeChanged);
}

void SoundSystem::Connect(SoundSource& channel, const std::string& mixerGroup, float volume,
                          ChangeVolumeHandler& changed) {
    // Must be read before `GetOrAdd`, which makes the difference invisible: a player that was
    // already there keeps its own mixer group.
    const bool hadPlayer = channel.Object().Get<AudioPlayer>() != nullptr;
    auto& player = channel.Object().GetOrAdd<AudioPlayer>();
    if (!hadPlayer) player.mixerGroup = mixerGroup;
    // The default behaviour is fetched when the channel asks for it, so a later `ReDoSettings`
    // counts without a rebuild.
    channel.Initialize(player, volume, changed, [self = Handle(*this)] { return self->GetDefaultBehaviour(); });
    childs.emplace_back(channel.Object());
}

void SoundSystem::SetMasterSoundVolume(float volume) {
    // The clamped value is stored before the event goes out: 1.4 is kept and raised as 1.
    OnSoundMasterVolumeChanged.Raise(masterSoundVolume = Clamp01(volume));
}

void SoundSystem::SetMasterMusicVolume(float volume) {
    OnMusicMasterVolumeChanged.Raise(masterMusicVolume = Clamp01(volume));
}

void SoundSystem::InitializeVolumes(float soundVolume, float musicVolume) {
    SetMasterSoundVolume(soundVolume);
    SetMasterMusicVolume(musicVolume);
}

const SoundStore* SoundSystem::Store() const {
    // `Diagnose` yields null, so the lookups below can test the result and report in one step.
    return soundStore ? soundStore.Get() : Diagnose(Log::Warning, "No se encontró el SoundStore!");
}

const SoundParity* SoundSystem::GetSoundByAlias(std::string_view alias) const {
    return Store() ? soundStore->GetAlias(alias) : nullptr;
}

const MusicParity* SoundSystem::GetMusicByAlias(std::string_view alias) const {
    return Store() ? soundStore->GetMusicAlias(alias) : nullptr;
}

std::vector<const SoundParity*> SoundSystem::GetAllSoundByAlias(std::string_view alias) const {
    return Store() ? soundStore->GetAllAlias(alias) : std::vector<const SoundParity*>();
}

float SoundSystem::GetSoundAliasVolume(std::string_view alias) const {
    const SoundParity* row = GetSoundByAlias(alias);
    return row ? row->volume : defaultVolume;
}

}  // namespace zorvan
