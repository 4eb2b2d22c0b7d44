#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Controllers/GameController.h"

namespace zorvan {

/// Base of the modes that can be lost: they open with start labels, and a video buys a second try.
class ModeController : public GameController {
public:
    void OnDisable() override;

protected:
    /// A word of the start, or its key, with its size in percent and the pitch of its beep.
    struct StartLabel {
        std::string text;
        int size;
        float pitch;
    };

    /// Shows the banner, these labels and "Go!".
    void ShowStartLabels(const std::vector<StartLabel>& labels);
    /// They have passed, and the level is still open.
    virtual void OnStartLabelsEnd() {}

    /// Decides the result with pairs still on the board, and turns back a card that waits for its twin.
    void RunOut();
    /// Opens a `DefeatPopUp`. Without `retry` it offers no video.
    static void OfferSecondTry(const std::string& popUp, Action giveUp, Action retry);
    /// Makes `_tempSession` the level in progress again.
    void RestoreSession();

    static int PairsLeft();

    /// The session of the level that has just ended.
    std::shared_ptr<LevelSession> _tempSession;

private:
    void OnAnimationEnd();
};

}  // namespace zorvan
