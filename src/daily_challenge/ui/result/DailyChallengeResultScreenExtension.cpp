#include "daily_challenge/ui/result/DailyChallengeResultScreenExtension.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeResultScreenExtension::OnSubscribed() {
    if (_rateUs != RateUs::Idle)
        return;
    // The prompt is asked for on the next frame, once the screen's own
    // subscription is complete.
    _rateUs = RateUs::Asked;
}

void DailyChallengeResultScreenExtension::OnWidgetsAnimationFinished() {
    if (_events == Events::Idle)
        _events = Events::Asking;
}

void DailyChallengeResultScreenExtension::Tick() {
    switch (_rateUs) {
    case RateUs::Asked:
        if (_game.ShowRateDialog)
            _game.ShowRateDialog();
        // The prompt opens its window during this frame: look from the next.
        _rateUs = RateUs::Waiting;
        break;
    case RateUs::Waiting:
        if (!_game.IsRateUsOpen || !_game.IsRateUsOpen()) {
            _rateUs = RateUs::Done;
            _popupsFinished = true;
            Apply();
        }
        break;
    case RateUs::Idle:
    case RateUs::Done:
        break;
    }
    switch (_events) {
    case Events::Asking:
        AskEvents();
        break;
    case Events::Showing:
        if (*_popupClosed)
            _events = Events::AfterClose;
        break;
    case Events::AfterClose:
        // One frame after the frame that saw the popup closed.
        AskEvents();
        break;
    case Events::Idle:
    case Events::Done:
        break;
    }
}

void DailyChallengeResultScreenExtension::AskEvents() {
    *_popupClosed = false;
    const auto closed = [flag = _popupClosed] { *flag = true; };
    if (_game.TryShowEventPopup && _game.TryShowEventPopup(closed)) {
        _events = Events::Showing;
        return;
    }
    // No more event popups: the avatar reward, after which the events may
    // have more to show.
    if (_game.TryOpenAvatarReward && _game.TryOpenAvatarReward(closed)) {
        _events = Events::Showing;
        return;
    }
    _events = Events::Done;
    _eventsFinished = true;
    Apply();
}

void DailyChallengeResultScreenExtension::Apply() {
    if (OnButtonsInteractable)
        OnButtonsInteractable(ButtonsInteractable());
}

void DailyChallengeResultScreenExtension::UpdateSeen(const std::vector<std::string>& inSight) {
    for (const std::string& name : inSight) {
        if (std::ranges::find(_seen, name) == _seen.end())
            _seen.push_back(name);
    }
}

void DailyChallengeResultScreenExtension::SendScreenAction(std::string_view action) const {
    if (_game.SendScreenAction)
        _game.SendScreenAction(action, _seen);
}

void DailyChallengeResultScreenExtension::PlayLoseSound() const {
    if (_game.PlaySound && _game.UseNewEndGameAnimation && _game.UseNewEndGameAnimation())
        _game.PlaySound("NoMoves");
}

void DailyChallengeResultScreenExtension::OnShow() const {
    if (_game.SetLightStatusBar)
        _game.SetLightStatusBar();
}

} // namespace Corvane::Tallyrun::DailyChallenge
