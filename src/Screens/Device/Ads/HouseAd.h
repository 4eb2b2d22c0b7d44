/*
 * Carries a house ad from its load to its view. A load is logged, waits on the service's host for
 * the set time, and then marks the ad as loaded or reports a failure. Events get their sender here
 * and go through the service's courier, so listeners run on its background thread. Subclasses
 * supply the view's builder and may react to a finished load.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Screens/Device/Ads/HouseAds.h"

namespace zorvan {

/// What the three kinds of house ad share: listeners, a load, a view, and a line in the service log for every call.
template <class Interface>
class HouseAd : public Interface, public Tracked {
public:
    HouseAd(HouseAds& service, const char* type, std::string unitId)
        : unitId_(std::move(unitId)), service_(service), type_(type) {}

    ~HouseAd() override {
        CloseView();
        if (!unitId_.empty()) Record("Destroy");
    }

    void AddListener(platform::AdListener listener) override { listeners_.push_back(std::move(listener)); }

protected:
    using Kind = platform::AdEvent::Kind;

    void Record(std::string_view call, const platform::AdRequest* request = nullptr) const {
        HouseAds::Record(call, type_, unitId_, request);
    }

    void Report(platform::AdEvent event) {
        event.sender = this;
        // Each message holds its own copies of listener and event, so the list may change while it
        // waits.
        for (const auto& listener : listeners_) service_.courier_.Send([listener, event] { listener(event); });
    }

    void BeginLoad(const platform::AdRequest& request) {
        Record("Load", &request);
        // The copy keeps the outcome this load began with, even if the settings change during the
        // wait.
        const AdLoads loads = service_.loads;
        if (loads.end == AdLoads::End::Never) return;
        service_.Host().AfterReal(loads.seconds, Action(this, [this, loads] { EndLoad(loads.end); }));
    }

    virtual void OnLoaded() {}

    /// Replaces the view by the one that `build` makes for the next tip.
    void OpenView(std::string name, const std::function<void(SceneObject&, const AdTip&)>& build) {
        CloseView();
        const AdTip& tip = service_.NextTip();
        view_ = service_.Host().Object().AddChild(std::move(name), [&](SceneObject& root) { build(root, tip); });
    }

    void CloseView() {
        // The handle is emptied first, so a second call finds nothing to destroy.
        if (const auto view = std::exchange(view_, nullptr)) view->Destroy();
    }

    std::string unitId_;
    bool loaded_ = false;
    Handle<SceneObject> view_;

private:
    void EndLoad(AdLoads::End end) {
        if (end == AdLoads::End::Failed) return Report({.kind = Kind::FailedToLoad, .message = "No ad to show"});
        // Set before `OnLoaded`, because the banner reads it there to decide whether to open.
        loaded_ = true;
        OnLoaded();
        Report({Kind::Loaded});
    }

    HouseAds& service_;
    const char* type_;
    std::vector<platform::AdListener> listeners_;
};

}  // namespace zorvan
