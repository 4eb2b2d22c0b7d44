#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"

namespace zorvan {

/// Runs the scene "Menu".
class MenuController : public SingletonNonPersistant<MenuController> {
public:
    /// Greets a new player.
    Handle<SceneObject> NewProfilePanel;

    void ShowNewProfile(const Profile&) {
        if (NewProfilePanel) NewProfilePanel->SetActive(true);
    }

    void OnWake() override {
        SingletonNonPersistant::OnWake();
        if (GameFlow* flow = GameFlow::i()) flow->MenuLoaded();
    }
};

}  // namespace zorvan
