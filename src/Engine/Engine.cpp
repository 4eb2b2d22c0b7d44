/*
 * Runs the game frame by frame and hands the platform's events on. A frame takes time and input
 * first, then posted work and loads, then hooks and routines, and only then animation, bodies and
 * layout, so that drawing sees this frame's result. Destroyed objects are freed at the very end,
 * after the last routines. While paused a frame skips just the drawing.
 */
#include "Engine/Engine.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Layout/Layout.h"
#include "Engine/Motion/Body.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/UI/Text.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"

namespace zorvan {
namespace {

// Whether a component is live is asked right before its own call, so one that an earlier hook has
// switched off is passed over.
template <class... Args>
void TellLiveComponents(void (Component::*hook)(Args...), Args... args) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->IsLive()) Guarded(component->Object().Name(), [&] { (component->*hook)(args...); });
    }
}

/// Animators activate objects, whose start hooks play animators; all of it has its pose before it is drawn.
void AnimateAndStart() {
    constexpr int MostRounds = 4;
    Animator::AdvanceAll();
    Scheduler::RunStartHooks();
    // With the call above, animators advance at most four times a frame. It ends sooner when
    // `AdvanceAll` returns false; the limit stops hooks and animators that keep setting each other
    // off.
    for (int round = 1; round < MostRounds && Animator::AdvanceAll(); ++round) Scheduler::RunStartHooks();
}

void LayOut() {
    Layout::Update();
    // What a text does on being laid out may move things again.
    if (Text::LayOutChanged()) Layout::Update();
}

}  // namespace

// Scenes go first, while the scheduler, tasks and assets still stand. Waiting coroutines are
// destroyed before the assets are cleared, as their locals are destroyed with them.
Engine::~Engine() {
    Scenes::UnloadAll();
    Scheduler::Clear();
    WaitingTasks::DropAll();
    Assets::Clear();
    Input::Clear();
    Renderer::ReleaseTextures();
    quitRequested_ = false;
}

void Engine::RunFrame(float realSeconds, bool draw) {
    Time::Advance(realSeconds);
    ReadInput();
    Guarded("posted work", [] { platform::device.dispatcher->RunPosted(); });
    Assets::CompleteRequests();
    Scenes::RunLoads();
    Scheduler::RunStartHooks();
    Scheduler::RunFrameHooks();
    Scheduler::RunRoutines(FramePhase::Update);
    AnimateAndStart();
    Body::StepAll();
    Guarded("layout", LayOut);
    if (draw && !pause_) Guarded("drawing", Renderer::DrawIfChanged);
    Scheduler::RunRoutines(FramePhase::End);
    Scenes::FreeDestroyed();
}

void Engine::Quit() {
    // Set before the hooks run, so that an `OnQuit` that calls `Quit` again does not start a
    // second round.
    if (!std::exchange(hasQuit_, true)) TellLiveComponents(&Component::OnQuit);
}

void Engine::ReadInput() {
    while (const auto event = platform::device.window->Poll()) Handle(*event);
    // Comes after the window's events are drained, so that all of them are queued when the input's
    // frame begins.
    Guarded("input", Input::BeginFrame);
}

void Engine::Handle(const platform::InputEvent& event) {
    if (const auto* resize = std::get_if<platform::ResizeInput>(&event)) {
        Screen::Resize(resize->width, resize->height);
    } else if (const auto* focus = std::get_if<platform::FocusInput>(&event)) {
        // A repeated report of the same state tells nobody, and `focused_` is already new when the
        // hooks run.
        if (std::exchange(focused_, focus->focused) != focus->focused)
            TellLiveComponents(&Component::OnFocus, focused_);
    } else if (const auto* pause = std::get_if<platform::PauseInput>(&event)) {
        SetPaused(pause->paused);
    } else if (std::holds_alternative<platform::QuitInput>(event)) {
        RequestQuit();
    } else {
        Input::Queue(event);
    }
}

void Engine::SetPaused(bool paused) {
    // `pause_` holds a value exactly while paused, so a second pause in a row neither replaces it
    // nor calls the hooks again.
    if (paused == pause_.has_value()) return;
    if (paused) {
        pause_.emplace();
    } else {
        pause_.reset();
    }
    Changes::Look();
    TellLiveComponents(&Component::OnPause, paused);
}

}  // namespace zorvan
