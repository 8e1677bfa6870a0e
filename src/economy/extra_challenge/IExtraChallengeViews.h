#pragma once

#include "records/serialization/ExtraChallengeData.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::ExtraChallenge {

// The data of the offer, complete and missed popups.
struct ExtraChallengePopupData {
    std::shared_ptr<const ExtraChallengeBetData> Bet;
    std::function<void()> Agreed;
    // Offer only; may be empty.
    std::function<void()> Denied;
    bool DisableCoinsCounterAnimation = false;
    // Place the popup's counter over the game window's one.
    bool UseParentCoinsCounter = false;
};

struct ExtraChallengeRestartPopupData {
    std::function<void()> Accept;
    std::function<void()> Deny;
    std::int32_t Clears = 0;
    std::int32_t Target = 0;
    std::int32_t Reward = 0;
};

// What the bet asks of the screens: the scene's windows, the board's input
// lock and the rewarded advert. The controller decides; an implementation
// only shows. Main thread.
class IExtraChallengeViews {
public:
    virtual ~IExtraChallengeViews() = default;

    // Whether the game window's view can be had; without it no offer is made.
    virtual bool CanShowOffer() const = 0;
    // Locks the board, waits 0.2 s, then opens the offer as soon as the game
    // window is on top and calls `shown`; unlocks and gives up when the game
    // scene ends first.
    virtual void ShowOfferWhenGameWindowOnTop(ExtraChallengePopupData data, std::function<void()> shown) = 0;
    virtual void OpenCompletePopup(ExtraChallengePopupData data) = 0;
    virtual void OpenMissedPopup(ExtraChallengePopupData data) = 0;
    // Queued over the game window at the bet's priority.
    virtual void ScheduleRestartPopup(ExtraChallengeRestartPopupData data) = 0;
    // `done(true)` after a completed advert; false on a failure or refusal.
    virtual void RequestRestartAdvert(std::function<void(bool completed)> done) = 0;
    // After a completed advert: closes the restart popup, fades the board's
    // white cover in and restarts the stage from its seed. Nothing when the
    // game scene is gone.
    virtual void RestartCurrentStage() = 0;
    // In ASAP mode, once the target is reached during play: hides the game
    // window's coin counter; the popup then opens 0.75 s later over the game
    // window, and `shown` is called when it opens. `done` is called once:
    // 0.5 s after the game window is on top again, or when the scene ends.
    virtual void OpenAsapCompletePopup(ExtraChallengePopupData data, std::function<void()> shown,
                                       std::function<void()> done) = 0;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
