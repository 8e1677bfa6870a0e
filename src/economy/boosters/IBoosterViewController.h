#pragma once

#include "economy/boosters/IBoosterViewDataProvider.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Boosters {

// A booster button of the game window, as its controller drives it. The
// game window owns it; the economy never draws.
class IBoosterViewController {
public:
    virtual ~IBoosterViewController() = default;

    // Shows or hides the button's object.
    virtual void SetShown(bool shown) = 0;
    // Binds the button to its view data (also while it stays hidden); only
    // the first call counts.
    virtual void Initialize(std::shared_ptr<IBoosterViewDataProvider> dataProvider) = 0;
    virtual void UpdateView() = 0;
    // A button whose logic is off looks normal but ignores clicks.
    virtual bool IsLogicEnabled() const = 0;
    virtual void SetIsLogicEnabled(bool enabled) = 0;
    // `onClick` runs for each click until Unsubscribe; nothing before Initialize.
    virtual void Subscribe(std::function<void()> onClick) = 0;
    virtual void Unsubscribe() = 0;
    // The active frame (the hammer's mode).
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // An empty key keeps the tooltip's current text; `hideAfter` above 0
    // hides it again after that many seconds.
    virtual void ShowToolTip(std::string_view tooltipKey, bool immediately, float hideAfter) = 0;
    virtual void HideToolTip(bool immediately) = 0;
    // Off while a counter animation runs; switching it on refreshes at once.
    virtual bool IsUpdateEnabled() const = 0;
    virtual void SetIsUpdateEnabled(bool enabled) = 0;
    // Moves the button under the parent of the end-of-game overlay, keeping
    // its place on the screen, so it stays above the dimming.
    virtual void MoveAboveEndGameOverlay() = 0;
};

} // namespace Corvane::Tallyrun::Boosters
