#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscription.h"
#include "core/runtime/FallbackData.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindowSettings.h"
#include "daily_challenge/ui/layout/DailyChallengeCalendarUiSettings.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSettings.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowViewController.h"

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class TabBarController;
class ToastController;
} // namespace Corvane::UiElements

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeCalendarMonthBehaviour;
class DailyChallengeController;
class DailyChallengeDataController;
class DailyChallengeScrollList;
struct DailyChallengeBackendFileModel;

// The daily challenge's main screen ("dc_calendar"): one month page of a
// horizontal list fills it, arrows and swipes move a month, play starts the
// selected day (fetching its pack first when it is missing and the network
// is reachable), the tab bar leads to the game's other tabs. It finds the
// module's services in the module's context when it is first made; opened
// with its settings through the module's OpenCalendar. The fields are the
// template's parts.
class DailyChallengeCalendarWindow final : public VaneUI::AbstractWindowViewController,
                                           public VaneUI::IOpen<DailyChallengeCalendarWindowSettings> {
public:
    static constexpr const char* TemplateName = "dc_calendar";
    static constexpr float MoveSeconds = 0.2f;
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCalendarWindow>& d);

    std::string ScreenId() const override { return "dc_calendar"; }
    void Open(const DailyChallengeCalendarWindowSettings& value) override;

    Engine::Handle<DailyChallengeScrollList> _scroll;
    Engine::Handle<Engine::CanvasGroup> _scrollGroup;
    Engine::Handle<Engine::RectTransform> _calendarRect;
    Engine::Handle<Engine::Button> _previousButton;
    Engine::Handle<Engine::CanvasGroup> _previousGroup;
    Engine::Handle<Engine::Button> _nextButton;
    Engine::Handle<Engine::CanvasGroup> _nextGroup;
    Engine::Handle<Engine::Button> _playButton;
    Engine::Handle<Engine::RectTransform> _playButtonParent;
    Engine::Handle<Engine::CanvasGroup> _progressGroup;
    Engine::Handle<Engine::CanvasGroup> _popover;
    Engine::Handle<Engine::Image> _fadeImage;
    Engine::Handle<UiElements::TabBarController> _tabBar;
    // The parent of the toast, made on its first show.
    Engine::Handle<Engine::RectTransform> _contentRoot;
    // Makes a month page under the list's content.
    std::function<Engine::GameObject*(Engine::Transform*)> _pageBuilder;
    // The tutorial shown on the first visit.
    DailyChallengeTutorialPages _tutorialPages;

    // What tests and the arrivals read.
    int ShownMonthIndex() const;
    bool IsMoving() const { return _isJumpActive; }
    bool IsLoading() const { return _isLoadingActive; }
    const std::vector<DailyChallengeCalendarMonthData>& ScrollData() const { return _scrollData; }
    DailyChallengeCalendarMonthBehaviour* GetCurrentMonth() const;
    Engine::RectTransform* GetPlayButtonRect() const;
    // The toast on screen, if any (made on first need).
    UiElements::ToastController* Toast() const;
    bool IsToastShown() const { return _isToastShown; }
    static constexpr float ToastAutoCloseSeconds = 5;

    void MoveToNextSlide(CalendarMoving by);
    void MoveToPreviousSlide(CalendarMoving by);
    void OnPlayButtonClick();
    // A page's cup picture asks for a toast about its month.
    void OnToastRequest(const Core::DateTime& month, DailyChallengeToastType type);

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void UpdateScrollData();
    void InitializeRectInfo();
    Engine::Routine InitializeRectInfoNextFrame();
    void SetDataToScroll(bool clearScroll);
    void BindPage(Engine::GameObject* page, int index);
    void MoveBy(int step, CalendarMoving by);
    void JumpCompleted(int index);
    void UpdateArrows(int index, bool animated);
    void OnUpdateButtonPosition(float top, float bottom, float positionY);
    void ShowLoadingAnimation(bool animated);
    void HideLoadingAnimation();
    void LevelStartError(DailyChallengeVanePopupData popup);
    void SubscribeDownloads();
    void OnCvrDownloaded(const DailyChallengeBackendFileModel& file, bool success);
    void OnContentUpdated();
    void OnDownloadError(PopupReason reason, const std::shared_ptr<Core::IFallbackData>& fallback);
    void OnCalendarDataChanged();
    void OnTabBarClick(UiElements::TabBarButtonType type);
    Engine::Routine AfterSubscribe();
    // Once per installation, on the first visit.
    void OpenTutorial(DailyChallengeDataController& data);
    std::optional<Core::DateTime> SelectedDate() const;
    float PageWidth() const;
    bool HasInternet() const;
    // The shown month (the move's target while moving) keeps its cup picture.
    void SetCupImageRequired(int index, bool exclusive);
    void UnloadCupSprites();
    std::optional<Core::DateTime> ShownMonthDate() const;
    void ShowToast(DailyChallengeToastType type);
    void CloseToast();
    void HideToastAtOnce();
    void ShowPendingToast();

    DailyChallengeCalendarWindowSettings _settings;
    std::shared_ptr<DailyChallengeController> _root;
    DailyChallengeCalendarUiSettings _uiSettings;
    std::vector<DailyChallengeCalendarMonthData> _scrollData;
    float _widthLandscape = 0;
    float _widthPortrait = 0;
    bool _isInitializedRectInfo = false;
    int _ratioCheckCount = 0;
    float _scrollPositionOnDragStarted = 0;
    bool _isJumpActive = false;
    int _scrollMoveDirectionDataIndex = 0;
    bool _isLoadingActive = false;
    Core::DateTime _completedLevelDate = Core::DateTime::MinValue();
    float _buttonPositionY = 0;
    // Months that keep their cup picture: the shown one and a move's target.
    std::vector<bool> _cupImageRequired;
    bool _isToastOfflineAvailable = true;
    bool _isToastErrorAvailable = true;
    bool _isToastShown = false;
    bool _toastHideAnimationInProgress = false;
    bool _needToShowToastAfterSubscribe = false;
    Core::DateTime _toastRequestActualMonth;
    std::optional<Engine::Tween> _hideToastTween;
    Base::Subscription _toastClose;
    Engine::Coroutine _afterSubscribe;
    Engine::Coroutine _rectRetry;
    Engine::Tween _previousFade;
    Engine::Tween _nextFade;
    Base::Subscription _calendarChanged;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::DailyChallenge
