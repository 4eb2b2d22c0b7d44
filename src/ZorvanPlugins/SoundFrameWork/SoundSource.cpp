/*
 * Plays requests one at a time on an audio player, with a fade at either end. `PlayClip` drops a
 * request, queues it or hands it to `Begin`, which cuts off the current clip and starts
 * `WaitForEnd`. That routine fades the clip out, calls its finish action and asks `CheckQueue` for
 * the next one. `currentWait` and `currentFade` belong to the current clip, and `Interrupt` stops
 * both so that they cannot act on its successor. `Initialize` must come first, since requests are
 * ignored without a player.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundSource.h"

#include "Engine/Sound/AudioPlayer.h"
#include "ZorvanPlugins/SoundFrameWork/SoundDiagnostics.h"

namespace zorvan {

void SoundSource::Initialize(AudioPlayer& player, float initialMasterVolume, ChangeVolumeHandler& volumeChanged,
                             std::function<QueueBehaviour()> defaultQueueCallback) {
    volumeChanged.AddUnique({this, &SoundSource::VolumeChange});
    player_ = player;
    myMasterVolume = initialMasterVolume;
    Queue.clear();
    GetDefaultQueueBehaviour = std::move(defaultQueueCallback);
}

void SoundSource::PlayClip(SoundRequest config) {
    if (!config || !player_ || !config->Clip) return;
    if (config->Queue == QueueBehaviour::Use_Default) {
        // The policy is written into the shared request, so playing it again later keeps this
        // choice even if the default has changed.
        config->Queue = GetDefaultQueueBehaviour ? GetDefaultQueueBehaviour() : QueueBehaviour::NoQueue;
    }
    if (InUse() && config->Queue == QueueBehaviour::Discard) return Report("dropped", *config);
    if (InUse() && config->Queue == QueueBehaviour::Queue) return Report("queued", *Queue.emplace_back(config));
    Begin(std::move(config));
}

void SoundSource::Begin(SoundRequest config) {
    Interrupt();
    config->FadeInTime = std::clamp(config->FadeInTime, 0.0f, config->Clip.Length());
    // The fades may not overlap: for a clip of 3 seconds with fades of 2 and 2, the fade-in keeps
    // 2 and the fade-out gets 1.
    config->FadeOutTime = std::clamp(config->FadeOutTime, 0.0f, config->Clip.Length() - config->FadeInTime);
    Fade(0, config->Volume, config->FadeInTime);
    player_->clip = config->Clip;
    player_->SetPitch(config->Pitch);
    player_->Play();
    Report("started", *config);
    LastClipPlayed = config;
    currentWait = Start(WaitForEnd(std::move(config)));
}

Routine SoundSource::WaitForEnd(SoundRequest config) {
    co_await Seconds(config->Clip.Length() - config->FadeOutTime);
    // A stop that is under way ends this routine, and calls the finish action itself.
    co_await stoppingFade_;
    if (config->FadeOutTime > 0) {
        Fade(AudioVolume(), 0, config->FadeOutTime);
        co_await currentFade;
    }
    co_await Until([this] { return !InUse() && stoppingFade_.IsDone(); });
    Report("finished", *config);
    // A copy is needed because a clip started by the action puts its own routine into
    // `currentWait`.
    const RoutineHandle thisWait = currentWait;
    config->FireOnClipFinish();
    // The action may have stopped the channel, or given it another clip.
    if (thisWait.IsRunning()) CheckQueue(false);
}

void SoundSource::Interrupt() {
    currentWait.Stop();
    currentFade.Stop();
    if (player_) player_->Stop();
}

void SoundSource::Next() {
    if (Queue.empty()) return;
    // Stopping first makes the channel idle, so a request whose policy is `Queue` starts instead
    // of going to the back of the queue again.
    Interrupt();
    // Not the music channel's own, which would play a looping track again.
    SoundSource::CheckQueue(false);
}

// `WaitForEnd` passes false; the music channel's override turns that into true for a looping
// track.
void SoundSource::CheckQueue(bool loop) {
    if (loop && LastClipPlayed) return PlayClip(LastClipPlayed);
    if (Queue.empty()) return;
    SoundRequest first = std::move(Queue.front());
    Queue.erase(Queue.begin());
    PlayClip(std::move(first));
}

void SoundSource::StopPlaying() {
    Interrupt();
    Queue.clear();
}

void SoundSource::StopPlaying(float FadeOut, Action OnFinish) {
    if (!InUse()) return OnFinish();
    // The request is remembered now, because `OnFinish` may start another clip and so replace
    // `LastClipPlayed`. The queue is emptied before `OnFinish`, so what that adds is kept.
    const Action stop{this, [this, OnFinish, stopped = LastClipPlayed] {
                          StopPlaying();
                          OnFinish();
                          if (stopped) stopped->FireOnClipFinish();
                      }};
    // The fade cannot outlast the clip: 5 seconds asked for with 2 left takes 2.
    const float time = std::min(FadeOut, ClipTimeLeft());
    if (!(time > 0) || AudioVolume() == 0) return stop();
    Fade(AudioVolume(), 0, time, stop);
    // `WaitForEnd` waits on this handle, which keeps it from finishing the clip while the stop is
    // fading. It is copied after `Fade`, which has just replaced `currentFade`.
    stoppingFade_ = currentFade;
}

void SoundSource::FadeTo(float time, float volume, Action OnFadeFinish) {
    const bool down = volume < AudioVolume();
    Fade(down ? AudioVolume() : 0, down ? 0 : volume, time, std::move(OnFadeFinish));
}

void SoundSource::Fade(float from, float to, float time, Action onFinish) {
    currentFade.Stop();
    if (time > 0 && from != to) {
        currentFade = Start(RunFade(from, to, time, std::move(onFinish)));
    } else {
        // With no time or no difference there is no routine, and the action runs before this call
        // returns.
        SetAudioVolume(to);
        onFinish();
    }
}

Routine SoundSource::RunFade(float from, float to, float time, Action onFinish) {
    auto tween = Tween(time, [=, this](float t) { SetAudioVolume(Lerp(from, to, t)); });
    co_await tween;
    currentFade.Stop();
    onFinish();
}

bool SoundSource::InUse() const {
    return player_ && player_->IsPlaying();
}

float SoundSource::ClipTimeLeft() const {
    return player_->clip.Length() - player_->Position();
}

float SoundSource::TimeRemaining() const {
    if (!InUse()) return 0;
    float seconds = ClipTimeLeft();
    // The queue can hold null requests, which count as 0 seconds.
    for (const SoundRequest& waiting : Queue) seconds += waiting ? waiting->Clip.Length() : 0;
    return seconds;
}

float SoundSource::AudioVolume() const {
    // A player volume of 0.4 under a master of 0.5 gives 0.8. A master of 0 gives 0 instead of a
    // division by zero.
    return player_ && myMasterVolume > 0 ? Clamp01(player_->Volume() / myMasterVolume) : 0;
}

void SoundSource::SetAudioVolume(float volume) {
    if (player_) player_->SetVolume(volume * myMasterVolume);
}

void SoundSource::VolumeChange(float MasterVolume) {
    myMasterVolume = MasterVolume;
    // A running fade picks up the new master at its next step, and setting the full volume here
    // would make it jump.
    if (!currentFade.IsRunning() && LastClipPlayed) SetAudioVolume(LastClipPlayed->Volume);
}

void SoundSource::Report(std::string_view what, const SoundConfig& config) const {
    Diagnose(Log::Info, "{0} {1} {2}", Object().Name(), what, config.Clip.Name());
}

}  // namespace zorvan
