#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/Pool.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

class Animator;
class Text;

/// One word of a start countdown. It is unseen until its animator plays "StartGame".
class StartGameLabel : public PoolObject {
public:
    Handle<Text> label;
    Handle<Animator> anim;
    /// The sound that comes with it, if any.
    std::string alias;
    float pitch = 1;

    void Show();

    void GetPoolObject() override;
    void ReleasePoolObject() override;
};

/// Shows the labels of `GEvent_StartGameAnimData`, one a second, and then hides itself. It stands still in a pause.
class StartGameUI : public Component {
public:
    /// A second after the last label.
    static inline Event<> OnAnimationEnd;

    Template labelTemplate;

    /// Without pitches, all are 1.
    void SetLabels(const std::vector<std::string>& texts, const std::vector<std::string>& aliases,
                   const std::vector<float>& pitches);

    void OnWake() override;
    void OnDisable() override;

private:
    void OnStartGameAnimData(GEvent_StartGameAnimData& data);
    void Schedule(std::size_t second, Action action);
    void End();

    std::optional<Pool<StartGameLabel>> labels;
    std::vector<std::uint32_t> timerIDs;
};

}  // namespace zorvan
