/*
 * Carries work from other threads to the main one, and serves the timer events and the static
 * questions about the player. `Enqueue` puts routines in a locked queue, and the manager's next
 * frame starts them in the order they came. The queue is shared by all managers and does not
 * depend on one existing, so work may be added before there is a manager to run it.
 */
#include <deque>
#include <mutex>

#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"
#include "ZorvanPlugins/Events/AdEvents.h"

namespace zorvan {
namespace {

/// What waits for the main thread. The lock is re-entrant because an entry may add further ones.
struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<Routine> entries;
};

ExecutionQueue& _executionQueue() {
    // A local static is made on first use, and the language makes that safe even when two threads
    // arrive together.
    static ExecutionQueue queue;
    return queue;
}

Routine ActionWrapper(std::function<void()> action) {
    if (action) action();
    co_await NextFrame();
}

}  // namespace

void AdManager_Template::OnWake() {
    ClaimPersistent(static_cast<AdManager&>(*this));
}

void AdManager_Template::OnEnable() {
    GEvent_Ad_WaitFor::RegisterListener(this, &AdManager_Template::OnWaitFor);
    GEvent_Ad_TimeOutStart::RegisterListener(this, &AdManager_Template::OnTimeOutStart);
}

void AdManager_Template::OnDisable() {
    GEvent_Ad_WaitFor::UnregisterAll(this);
    GEvent_Ad_TimeOutStart::UnregisterAll(this);
}

// The units hold ads of the service, which ends before static objects do.
void AdManager_Template::OnDestroy() {
    // The dictionaries are static, so a manager that never received settings must not empty those
    // of the one in use.
    if (!set) return;
    dic_banner.reset();
    dic_interstitial.reset();
    dic_rewarded.reset();
}

void AdManager_Template::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

void AdManager_Template::Enqueue(Routine routine) {
    const std::lock_guard guard(_executionQueue().lock);
    _executionQueue().entries.push_back(std::move(routine));
}

void AdManager_Template::OnFrame() {
    auto& [lock, entries] = _executionQueue();
    const std::lock_guard guard(lock);
    // Each entry leaves the queue before it starts, so the queue is consistent if that entry adds
    // another. Whatever is added during the loop is started in the same frame.
    while (!entries.empty()) {
        Routine oldest = std::move(entries.front());
        entries.pop_front();
        Start(std::move(oldest));
    }
}

void AdManager_Template::OnWaitFor(const GEvent_Ad_WaitFor& wait) {
    // The values are copied because the event may be gone when the delay ends. `nextFrame` takes
    // precedence over `time`.
    After(wait.nextFrame ? 0 : wait.time, [act = wait.act, startedAt = wait.StartedAt] { act(startedAt); });
}

void AdManager_Template::OnTimeOutStart(const GEvent_Ad_TimeOutStart& start) {
    // Held by handle, since the asker may be gone when the time is up; the end event is fired even
    // then, with a null asker and an empty text.
    After(start.TimeToWait, [asker = Handle(start.whoAskedForTimeout)] {
        GEvent_Ad_TimeOutEnd{.whoAskedForTimeout = asker.Get()}.FireEvent(
            asker ? "Ads: Timeout ocurred on behalf of " + asker->name : "");
    });
}

bool AdManager_Template::GetNoAds() {
    const AdManager_Template* manager = i();
    return manager && manager->No_Ads_Profile();
}

void AdManager_Template::SendInfoToUser(const std::string& info) {
    if (AdManager_Template* manager = i()) manager->InfoToTheUser(info);
}

void AdManager_Template::SendErrortoUser(Ads_Error_Code error) {
    if (AdManager_Template* manager = i()) manager->SendErrorToUser(error);
}

}  // namespace zorvan
