/*
 * Switches a light on or off whenever a quest is completed or collected.
 */
#pragma once

#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {

/// Shows `light` while a quest waits to be collected.
class QuestLight : public Component {
public:
    explicit QuestLight(SceneObject& light) : light_(light) {}

    void OnStart() override {
        if (QuestManager* manager = QuestManager::i()) {
            manager->OnQuestCompleted.Add(this, &QuestLight::Refresh);
            manager->OnQuestCollected.Add(this, &QuestLight::Refresh);
        }
        // Covers quests that were already waiting before the events were wired. Without a manager
        // this turns the light off.
        Refresh();
    }

private:
    void Refresh() { light_->SetActive(QuestManager::i() && QuestManager::i()->isANYQuestReadyToCollect()); }

    Handle<SceneObject> light_;
};

}  // namespace zorvan
