#pragma once

#include "base/Subscription.h"
#include "core/tasks/Task.h"
#include "game_ui/window/win/WinScreenServices.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "game_ui/window/win/WinScreenView.h"
#include "session/api/platform/AdState.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// The result window of every game but the daily challenge. The game scene
// opens it as a full window with its settings:
//     windowsManager.Open<WinScreenController>(settings, /*isPopup*/ false);
// It shows the result, lets the cards appear and the popups that wait for
// it show, then takes the player to the next game or back to the menu; every
// way out loads another scene. Main thread only.
class WinScreenController final : public VaneUI::AbstractWindowController<WinScreenView>,
                                  public VaneUI::IOpen<WinScreenSettings> {
public:
    // The rate-us placement of the screen.
    static constexpr const char* Placement = "core";

    // Takes its services from the project context (InvalidOperationException
    // when they are not bound).
    WinScreenController();
    explicit WinScreenController(std::shared_ptr<WinScreenServices> services);
    ~WinScreenController() override;

    // The events framework asks before it shows a popup over the game scene:
    // true when the top window of `manager` is the result window.
    static bool CanShowPopUpOnScene(const VaneUI::IWindowsManager* manager);

    std::string ScreenId() const override;
    void Open(const WinScreenSettings& settings) override;

    bool IsRateDialogShowing() const { return _isRateDialogShowing; }
    bool WidgetsAnimationFinished() const { return _widgetsAnimationFinished; }
    const std::vector<std::string>& SeenWidgets() const { return _seenWidgets; }

    // The two buttons' actions and the back key, as the view binds them.
    void OnRestartPressed();
    void OnMainPressed();
    void OnEscape();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

private:
    void ApplyLayoutRules();
    void ShowPresentation(WinScreenView& view);
    void StartGame();
    void StartTutorial();
    void OpenMainScreen();
    void OnInterstitialStateChanged(Platform::AdState state);
    void OnBeforeWidgetsAnimation(std::vector<WinScreenWidgets::BeforeTask>& tasks);
    void OnWidgetsAnimationFinished();
    Core::Tasks::Task<> ShowEventPopups();
    void TryToShowPopup();
    void OnScroll();
    void LockOrientationOnce();
    void UnlockOrientationOnce();
    void OnWindowEvent(const VaneUI::WindowControllerPtr& controller, bool opened);

    static constexpr Engine::Color _ShadowColorDefault{0, 53.0f / 255.0f, 116.0f / 255.0f, 1};

    const std::shared_ptr<WinScreenServices> _services;
    std::shared_ptr<const WinScreenSettings> _settings;
    std::int32_t _cachedTargetScore = 0;
    bool _isShowingAd = false;
    std::vector<std::string> _seenWidgets;
    bool _isRateDialogShowing = false;
    bool _widgetsAnimationFinished = false;
    bool _orientationLocked = false;
    bool _orientationUnlocked = false;
    bool _eventFinished = false;
    std::string _beatenHighScoreKey;
    Base::Subscription _interstitialSubscription;
    Base::Subscription _beforeWidgetsSubscription;
    Base::Subscription _popupRequestSubscription;
    Base::Subscription _terminateWidgetSubscription;
    Base::Subscription _animationFinishedSubscription;
    Base::Subscription _windowOpenedSubscription;
    Base::Subscription _windowClosedSubscription;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::GameUi
