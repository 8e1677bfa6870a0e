#pragma once

#include "awards/records/AwardType.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/elements/ToastControllerSettings.h"

#include <vector>

namespace Corvane::UiElements {
class ToastController;
}

namespace Corvane::Awards::UI {

class IAwardsListServices;

// Decides when the awards content's toast shows: once a showing, when a
// picture of a visible tab fails (at subscription when it failed before),
// with the texts of the network as it is then, and until 5 s of real time
// pass, it is tapped or the content hides. `services` must outlive it; the
// toast component may go first.
class AwardsToastController {
public:
    static constexpr float HideAfterSeconds = 5;

    AwardsToastController(IAwardsListServices& services, UiElements::ToastController* toast);
    ~AwardsToastController();
    AwardsToastController(const AwardsToastController&) = delete;
    AwardsToastController& operator=(const AwardsToastController&) = delete;

    // The visible tabs' award kinds.
    void SetAwardType(AwardType type);
    void AddAwardType(AwardType type);
    void RemoveAwardType(AwardType type);

    void OnShowScreen();
    void OnHideScreen(bool animated);
    void OnUnloadScreen();
    void Subscribe();
    void Unsubscribe();

    bool IsShown() const { return _isShown; }
    bool IsTimerRunning() const { return _tween.IsActive(); }

private:
    void OnAwardLoadFail(AwardType type);
    void Show();
    void Hide(bool animated);
    void OnToastClick();

    IAwardsListServices& _services;
    Engine::Handle<UiElements::ToastController> _toast;
    std::vector<AwardType> _awardTypes;
    Engine::Tween _tween;
    UiElements::ToastControllerSettings _toastSettings;
    Base::Subscription _loadFail;
    bool _isSubscribed = false;
    bool _isRequested = false;
    bool _isShown = false;
};

} // namespace Corvane::Awards::UI
