#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/FallbackData.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindowSettings.h"
#include "daily_challenge/ui/layout/DailyChallengeCalendarUiSettings.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSettings.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Transform;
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

class DailyChallengeAnimationBehaviour;
class DailyChallengeAnimationInvertedMask;
class DailyChallengeCalendarMonthBehaviour;
class DailyChallengeController;
class IDailyChallengeLevelPreviewProvider;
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
                                           public VaneUI::IOpen<DailyChallengeCalendarWindowSettings>,
                                           public VaneUI::IShowAnimation {
public:
    static constexpr const char* TemplateName = "dc_calendar";
    static constexpr float MoveSeconds = 0.2f;
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCalendarWindow>& d);

    std::string ScreenId() const override { return "dc_calendar"; }
    void Open(const DailyChallengeCalendarWindowSettings& value) override;
    // Shows the window, then plays its arrival: the won day's star, then the
    // ripple and cup window of every completed month whose cup is due;
    // `onComplete` (the window takes input) runs once, at the end or as the
    // first ripple ends.
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;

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
    // The flares behind the cup: the back ones dim to half while a month is
    // open and brighten once it is complete; the dynamic ones show at their
    // template's alpha only with the month's cup picture on screen.
    std::vector<Engine::Handle<Engine::CanvasGroup>> _flares;
    std::vector<Engine::Handle<Engine::CanvasGroup>> _dynamicFlares;
    // Rectangles given the page's cup area height and its calendar area
    // height (the flares' frame is one of the first).
    std::vector<Engine::Handle<Engine::RectTransform>> _topRects;
    std::vector<Engine::Handle<Engine::RectTransform>> _bottomRects;
    // Each as wide as its multiplier times the cup area's height, keeping
    // its shape.
    Engine::Handle<Engine::RectTransform> _gradientRect;
    Engine::Handle<Engine::RectTransform> _firstFlaresRect;
    Engine::Handle<Engine::RectTransform> _secondFlaresRect;
    float _gradientSizeMultiplier = 1;
    float _firstFlaresSizeMultiplier = 1;
    float _secondFlaresSizeMultiplier = 1;
    static constexpr float FlaresSeconds = 0.2f;
    static constexpr float BackFlaresOpenAlpha = 0.5f;
    // The arrival's flying star and mask are made under it on the first flight.
    Engine::Handle<Engine::RectTransform> _animationObjectsParent;
    std::function<DailyChallengeAnimationBehaviour*(Engine::Transform*)> _starBuilder;
    std::function<DailyChallengeAnimationInvertedMask*(Engine::Transform*)> _maskBuilder;

    // The arrival's timings: the mask opens, the star rises, then lands while
    // it takes the day's size.
    static constexpr float MaskSeconds = 0.6f;
    static constexpr float RiseSeconds = 0.2f;
    static constexpr float LandSeconds = 0.6f;
    static constexpr float ResizeSeconds = 0.8f;
    // Ends a star flight at once (the show and a rotation do): the day
    // draws complete.
    void CompletedStarFlyAnimation();
    // The end of a month's ripple: marks its cup received, reports it and
    // opens the cup window from the page's cup.
    void OpenCupWindow(const DailyChallengeCalendarMonthData& month,
                       std::array<Engine::Vector2, 2> cupCorners);
    // The cup window's hand-over and close.
    void OnHideCup() { _isOpenCupScreenAndLoadCup = true; }
    void OnCloseCupWindow() { _isCloseCupScreen = true; }
    bool IsStarFlyAnimationPlaying() const { return _isStarFlyAnimationPlaying; }
    bool IsArrivalRunning() const { return _arrival.IsRunning(); }
    DailyChallengeAnimationBehaviour* FlyingStar() const { return _animationBehaviourInstance.Get(); }
    DailyChallengeAnimationInvertedMask* Mask() const { return _animationInvertedMaskInstance.Get(); }

    // The flares for the month at `index`: at once with `immediate`, else
    // over FlaresSeconds.
    void UpdateFlaresAlphaAnimated(int index, bool immediate);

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
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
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
    void ResetBackFlares();
    void OnCupImageStateChanged(const Core::DateTime& month, bool immediate);
    void SizeFlares(float top);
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
    DailyChallengeCalendarMonthBehaviour* PageAt(int index) const;
    // As a move, to `index` (clamped), reported as "show_calendar".
    void MoveToCurrentSlide(int index);
    Engine::Routine UpdateDataAndShowAnimations(Core::DateTime date, bool levelWon,
                                                std::function<void()> onComplete);
    Engine::Routine StarFlyAnimationRoutine(Core::DateTime date, bool levelWon, int monthIndex);
    Engine::Routine GetCupAnimationRoutine(int monthIndex, std::function<void()> onComplete);
    void CreateAnimationObjects();
    // The won day draws complete, on its page and in the list's data.
    void LandWonDay();
    void SendCupGotEvent(const Core::DateTime& month);
    void ShowToast(DailyChallengeToastType type);
    void CloseToast();
    void HideToastAtOnce();
    void ShowPendingToast();

    DailyChallengeCalendarWindowSettings _settings;
    std::shared_ptr<DailyChallengeController> _root;
    // The game's day pictures, with custom day images on; may be none.
    std::shared_ptr<IDailyChallengeLevelPreviewProvider> _dayPictures;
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
    // The arrival: a level was just won on this date, and its day draws
    // unfinished until the star lands.
    bool _isLevelCompleted = false;
    Core::DateTime _currentDateForAnimation = Core::DateTime::MinValue();
    int _currentMonthIndex = -1;
    bool _isWonDayPending = false;
    bool _isStarFlyAnimationPlaying = false;
    bool _isStarFlyAnimationPlayed = false;
    std::vector<float> _dynamicFlaresDefaultValues;
    std::optional<Engine::Sequence> _flaresStateChangeSequence;
    std::optional<Engine::Sequence> _scrollFlareSequence;
    std::optional<Engine::Sequence> _starFlySequence;
    std::optional<Engine::Sequence> _starMaskSequence;
    bool _isOpenCupScreenAndLoadCup = false;
    bool _isCloseCupScreen = false;
    Engine::Handle<DailyChallengeAnimationBehaviour> _animationBehaviourInstance;
    Engine::Handle<DailyChallengeAnimationInvertedMask> _animationInvertedMaskInstance;
    // Completed months whose cup is due, as the show found them.
    std::vector<int> _dueMonths;
    Engine::Coroutine _arrival;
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
