/*
 * Runs the calendar screen, from being shown, through moving between months, to being hidden.
 * UpdateScrollData copies the calendar's months into _scrollData, SetDataToScroll hands their
 * count to the list, and the list calls BindPage to fill a page from its index. Arrows and swipes
 * both end in MoveBy, which raises _isJumpActive until JumpCompleted stores the new month in the
 * calendar; ShownMonthIndex reads that flag to decide which month counts as shown. Page widths
 * must be measured by InitializeRectInfo before the list is loaded. ShowLogic leaves the scroll
 * area without input, and OnSubscribe turns it on.
 */
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"

#include "core/api/ILocalizationController.h"
#include "daily_challenge/api/IDailyChallengeLevelPreviewProvider.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/Logs.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarMoves.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/elements/TabBarController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace Moves = DailyChallengeCalendarMoves;
using UiElements::TabBarButtonType;

// Lists what a copy of the window takes over: template parts, builders, tutorial pages and size
// multipliers. State such as _settings, _root and _scrollData is left out, because Open, OnInit
// and ShowLogic fill it for each instance. A new template part needs an entry here if copies are
// to carry it.
void DailyChallengeCalendarWindow::DescribeCopy(Engine::CopyDescription<DailyChallengeCalendarWindow>& d) {
    using W = DailyChallengeCalendarWindow;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&W::_scroll)
        .Reference(&W::_scrollGroup)
        .Reference(&W::_calendarRect)
        .Reference(&W::_previousButton)
        .Reference(&W::_previousGroup)
        .Reference(&W::_nextButton)
        .Reference(&W::_nextGroup)
        .Reference(&W::_playButton)
        .Reference(&W::_playButtonParent)
        .Reference(&W::_progressGroup)
        .Reference(&W::_popover)
        .Reference(&W::_fadeImage)
        .Reference(&W::_tabBar)
        .Reference(&W::_contentRoot)
        .Field(&W::_pageBuilder)
        .Field(&W::_tutorialPages)
        .Reference(&W::_flares)
        .Reference(&W::_dynamicFlares)
        .Reference(&W::_topRects)
        .Reference(&W::_bottomRects)
        .Reference(&W::_gradientRect)
        .Reference(&W::_firstFlaresRect)
        .Reference(&W::_secondFlaresRect)
        .Field(&W::_gradientSizeMultiplier)
        .Field(&W::_firstFlaresSizeMultiplier)
        .Field(&W::_secondFlaresSizeMultiplier)
        .Reference(&W::_animationObjectsParent)
        .Field(&W::_starBuilder)
        .Field(&W::_maskBuilder);
}

// Only stores the settings. ShowLogic reads the tab buttons from them, AfterSubscribe uses up
// AutoClickPlay, and the tab and escape handlers look up their callbacks at the moment of the
// click.
void DailyChallengeCalendarWindow::Open(const DailyChallengeCalendarWindowSettings& value) {
    _settings = value;
}

void DailyChallengeCalendarWindow::OnInit() {
    _root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (_root) {
        _uiSettings = DailyChallengeCalendarUiSettings::Load(_root->InitializationData().Assets);
    }
    if (DailyChallengeScrollList* scroll = _scroll.Get()) {
        // The list makes pages with _pageBuilder and fills them through BindPage. The last
        // callback lets a month page release what it holds before it is reused for another index.
        scroll->SetSource(
            _pageBuilder, [this](Engine::GameObject* page, int index) { BindPage(page, index); },
            [](Engine::GameObject* page) {
                if (auto* month = page->GetComponent<DailyChallengeCalendarMonthBehaviour>()) {
                    month->WillRecycle();
                }
            });
    }
    // The template's alphas are read here as the values to return to when the dynamic flares show
    // again. The vector runs parallel to _dynamicFlares, so an empty handle still adds an entry
    // (1) to keep the indices aligned.
    _dynamicFlaresDefaultValues.clear();
    for (const auto& flare : _dynamicFlares) {
        const Engine::CanvasGroup* group = flare.Get();
        _dynamicFlaresDefaultValues.push_back(group ? group->alpha() : 1);
    }
    UpdateScrollData();
}

// Counts as online when there is no root or no HasInternet callback, so a game that supplies no
// check is not treated as offline. The conditional yields a temporary function, which the const
// reference keeps alive until the return.
bool DailyChallengeCalendarWindow::HasInternet() const {
    const auto& has = _root ? _root->InitializationData().HasInternet : std::function<bool()>{};
    return !has || has();
}

// Follows the current orientation rather than the current rectangle. It is 0 until
// InitializeRectInfo has stored both widths.
float DailyChallengeCalendarWindow::PageWidth() const {
    return ActualWindowOrientation() == VaneUI::VaneScreenOrientation::Landscape ? _widthLandscape
                                                                                 : _widthPortrait;
}

// Rebuilds the window's own month list from the calendar. The list stays empty without a root or
// calendar, so a non-empty _scrollData implies that both were there; SetDataToScroll and MoveBy
// rely on this when they use _root unchecked.
void DailyChallengeCalendarWindow::UpdateScrollData() {
    _scrollData.clear();
    if (!_root || !_root->Calendar()) {
        return;
    }
    const DailyChallengeCalendarDataController& calendar = *_root->Calendar();
    _scrollData = calendar.GetMonthsData();
    // MinValue stands for "no completed level", so no separate flag is passed to the pages.
    _completedLevelDate =
        calendar.IsLevelCompleted() ? calendar.CurrentLevelDate() : Core::DateTime::MinValue();
    // Only the day just won draws unfinished, until its star lands.
    for (DailyChallengeCalendarMonthData& month : _scrollData) {
        for (DailyChallengeCalendarDayData& day : month.Days) {
            day.IgnoreProgressForAnimation =
                _isWonDayPending && day.Date.Date() == _currentDateForAnimation.Date();
        }
    }
}

// During a move this is the move's target, not the page being left. Otherwise the calendar's
// opening month decides, which is why JumpCompleted selects the landed month in the calendar
// before it drops _isJumpActive.
int DailyChallengeCalendarWindow::ShownMonthIndex() const {
    const int count = static_cast<int>(_scrollData.size());
    if (_isJumpActive) {
        return _scrollMoveDirectionDataIndex;
    }
    return Moves::OpeningIndex(_root && _root->Calendar() ? _root->Calendar()->OpeningMonthIndex() : -1,
                               count);
}

// Null when the list holds no page for the shown month, for example before its first load, so
// callers have to check.
DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::GetCurrentMonth() const {
    const DailyChallengeScrollList* scroll = _scroll.Get();
    Engine::GameObject* page = scroll ? scroll->GetCellViewAtDataIndex(ShownMonthIndex()) : nullptr;
    return page ? page->GetComponent<DailyChallengeCalendarMonthBehaviour>() : nullptr;
}

Engine::RectTransform* DailyChallengeCalendarWindow::GetPlayButtonRect() const {
    const Engine::Button* button = _playButton.Get();
    return button ? button->rectTransform() : nullptr;
}

// Data is refreshed before the list is loaded, and the calendar subscription is made only if none
// is active, so repeated shows do not stack handlers. The toast flags are raised anew for each
// show. Scroll input stays off until OnSubscribe, and the base class takes over last.
void DailyChallengeCalendarWindow::ShowLogic(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    _isToastOfflineAvailable = true;
    _isToastErrorAvailable = true;
    UpdateScrollData();
    if (_root && _root->Calendar() && !_calendarChanged.Active()) {
        _calendarChanged =
            _root->Calendar()->CalendarDataChanged().Subscribe([this] { OnCalendarDataChanged(); });
    }
    if (UiElements::TabBarController* bar = _tabBar.Get(); bar && !_settings.TabBarButtons.empty()) {
        bar->SetButtons(_settings.TabBarButtons, TabBarButtonType::DailyChallenge);
        bar->Show();
    }
    // A move cut short by an earlier hide could have left this set, and MoveBy would then ignore
    // arrows and swipes.
    _isJumpActive = false;
    if (Engine::CanvasGroup* group = _scrollGroup.Get()) {
        group->SetBlocksRaycasts(false);
    }
    if (Engine::CanvasGroup* popover = _popover.Get()) {
        popover->gameObject()->SetActive(false);
    }
    gameObject()->transform()->SetAsLastSibling();
    InitializeRectInfo();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// Measures the window once, then loads the list; later shows skip straight to the load. A square
// rectangle is taken as not laid out yet and is tried again on the next frame, at most twice, so
// the third attempt accepts even a real square. The sides are compared as whole numbers: 1080.2 by
// 1080.9 counts as square.
void DailyChallengeCalendarWindow::InitializeRectInfo() {
    if (!_isInitializedRectInfo) {
        const Engine::Rect rect = gameObject()->rectTransform()->rect();
        const bool square = static_cast<int>(rect.width) == static_cast<int>(rect.height);
        if (square && _ratioCheckCount < 2) {
            ++_ratioCheckCount;
            _rectRetry = StartCoroutine(InitializeRectInfoNextFrame());
            return;
        }
        // The longer side is the landscape width whatever the orientation is now: 1080 by 1920
        // gives 1920 for landscape and 1080 for portrait, so a rotation needs no new measurement.
        _widthLandscape = std::max(rect.width, rect.height);
        _widthPortrait = std::min(rect.width, rect.height);
        _isInitializedRectInfo = true;
        UpdateScrollData();
    }
    SetDataToScroll(false);
}

Engine::Routine DailyChallengeCalendarWindow::InitializeRectInfoNextFrame() {
    co_yield Engine::WaitForFrames{1};
    InitializeRectInfo();
}

// Loads the list at the calendar's opening month, not at the page that happened to be on screen.
// Does nothing when there are no months.
void DailyChallengeCalendarWindow::SetDataToScroll(bool clearScroll) {
    DailyChallengeScrollList* scroll = _scroll.Get();
    if (!scroll || _scrollData.empty()) {
        return;
    }
    const int count = static_cast<int>(_scrollData.size());
    const int index = Moves::OpeningIndex(_root->Calendar()->OpeningMonthIndex(), count);
    // The position a first arrow tap counts from, as no drag has set it yet. With pages 1080 wide
    // and index 3 it is 3240.
    _scrollPositionOnDragStarted = PageWidth() * static_cast<float>(index);
    UpdateArrows(index, false);
    ResetBackFlares();
    // Only the opening month keeps its cup picture. The flags are set before ReloadData because
    // BindPage reads them for the pages it fills.
    _cupImageRequired.assign(_scrollData.size(), false);
    _cupImageRequired[static_cast<std::size_t>(index)] = true;
    scroll->ReloadData(count, PageWidth(), Moves::NormalisedPosition(index, count), clearScroll);
    DailyChallengeAnalytics::CalendarMonthShow(_scrollData[static_cast<std::size_t>(index)].MonthDate,
                                               CalendarMoving::show_calendar);
}

// Gives a page its month and the services and callbacks it works with. An index outside
// _scrollData, or a page without the month behaviour, is left untouched.
void DailyChallengeCalendarWindow::BindPage(Engine::GameObject* page, int index) {
    auto* month = page->GetComponent<DailyChallengeCalendarMonthBehaviour>();
    if (!month || index < 0 || index >= static_cast<int>(_scrollData.size())) {
        return;
    }
    DailyChallengeCalendarPageContext context;
    context.Today = DailyChallengeTimeManager::Today();
    context.CompletedLevelDate = _completedLevelDate;
    // Held through a handle, so a call after the window is gone answers "not subscribed" instead
    // of reaching into a dead object.
    context.IsSubscribe = [handle = Engine::Handle<DailyChallengeCalendarWindow>(this)] {
        const DailyChallengeCalendarWindow* window = handle.Get();
        return window && window->IsSubscribed();
    };
    const auto localization = DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
    context.Localization = localization.get();
    context.Layout = _uiSettings.MonthLayout.Value();
    // Neighbouring pages lay themselves out too, but only the shown month may place the play
    // button and size the flares. The index is compared at call time, so the same page may pass
    // later, once it is the shown one.
    context.UpdateLayout = [this, index](float top, float bottom, float positionY) {
        if (index == ShownMonthIndex()) {
            OnUpdateButtonPosition(top, bottom, positionY);
        }
    };
    context.PlayClick = [root = _root] {
        if (root && root->SoundController())
            root->SoundController()->PlayClick();
    };
    context.FirstDayOfWeek = _root ? static_cast<int>(_root->Calendar()->GetFirstDayOfWeek()) : 0;
    if (_root && _root->CupsProvider() && _root->ResourceManager()) {
        context.Cups = _root->CupsProvider();
        context.ContentUpdated = &_root->ResourceManager()->ContentUpdated();
        context.HasInternet = [handle = Engine::Handle<DailyChallengeCalendarWindow>(this)] {
            const DailyChallengeCalendarWindow* window = handle.Get();
            return !window || window->HasInternet();
        };
    }
    if (_root && _root->UseCustomImageForDays()) {
        // Looked up at the first page that needs it and kept in the window, because the page
        // context gets only a raw pointer.
        if (!_dayPictures) {
            _dayPictures = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
        }
        context.DayPictures = _dayPictures.get();
    }
    context.CupImageRequired = index < static_cast<int>(_cupImageRequired.size()) &&
                               _cupImageRequired[static_cast<std::size_t>(index)];
    context.ToastRequest = [this](const Core::DateTime& date, DailyChallengeToastType type) {
        OnToastRequest(date, type);
    };
    context.CupImageStateChanged = [this](const Core::DateTime& date, bool, bool immediate) {
        OnCupImageStateChanged(date, immediate);
    };
    month->SetData(_scrollData[static_cast<std::size_t>(index)], std::move(context));
}

// Applies the shown page's measurements to the parts outside the list: cup area and calendar area
// heights, flares and play button.
void DailyChallengeCalendarWindow::OnUpdateButtonPosition(float top, float bottom, float positionY) {
    const auto setHeights = [](const std::vector<Engine::Handle<Engine::RectTransform>>& rects,
                               float height) {
        for (const auto& held : rects) {
            if (Engine::RectTransform* rect = held.Get())
                rect->SetSizeDelta({0, height});
        }
    };
    setHeights(_topRects, top);
    setHeights(_bottomRects, bottom);
    SizeFlares(top);
    Engine::RectTransform* parent = _playButtonParent.Get();
    if (!parent) {
        return;
    }
    // The page's calendar area starts below the cup area.
    _buttonPositionY = top + positionY;
    // Downwards is negative here: a cup area of 400 and a position of 900 inside the calendar area
    // put the button's parent at -1300.
    parent->SetAnchoredPosition({0, -_buttonPositionY});
    const float width = _uiSettings.ButtonWidth.Value();
    // On tablets both horizontal anchors move to the middle; elsewhere the template's anchors
    // stay. The vertical anchors and the height are kept in either case.
    if (Utils::ScreenUtils::IsTablet()) {
        parent->SetAnchorMin({0.5f, parent->anchorMin().y});
        parent->SetAnchorMax({0.5f, parent->anchorMax().y});
    }
    parent->SetSizeDelta({width, parent->sizeDelta().y});
}

// Fades or sets both arrows for the month at the given index. A fade still running is killed
// first, or it would go on writing its old target over the new alpha. Taps switch at once, even
// while the fade is still under way.
void DailyChallengeCalendarWindow::UpdateArrows(int index, bool animated) {
    const int count = static_cast<int>(_scrollData.size());
    const auto apply = [animated](Engine::CanvasGroup* group, Engine::Tween& fade, float alpha) {
        if (!group)
            return;
        if (fade.IsActive())
            fade.Kill();
        // An arrow that does not show takes no taps either.
        group->SetBlocksRaycasts(alpha > 0);
        if (animated) {
            fade = Engine::Tweens::Alpha(group, alpha, MoveSeconds).SetLink(group->gameObject());
        } else {
            group->SetAlpha(alpha);
        }
    };
    apply(_previousGroup.Get(), _previousFade, Moves::PreviousArrowAlpha(index, count));
    apply(_nextGroup.Get(), _nextFade, Moves::NextArrowAlpha(index, count));
}

void DailyChallengeCalendarWindow::MoveToNextSlide(CalendarMoving by) {
    MoveBy(1, by);
}

void DailyChallengeCalendarWindow::MoveToPreviousSlide(CalendarMoving by) {
    MoveBy(-1, by);
}

// The one way arrows and swipes change the month; a request during a move is dropped, not queued.
// The target is used as an index unchecked, so Moves::TargetIndex has to keep it between 0 and
// count - 1.
void DailyChallengeCalendarWindow::MoveBy(int step, CalendarMoving by) {
    DailyChallengeScrollList* scroll = _scroll.Get();
    if (_isJumpActive || !scroll || _scrollData.empty()) {
        return;
    }
    _isJumpActive = true;
    HideLoadingAnimation();
    // Set once more so that the flag is up from here on, whatever HideLoadingAnimation did to it.
    _isJumpActive = true;
    const int count = static_cast<int>(_scrollData.size());
    // Counted from where the drag began, not from where the list is now. Otherwise the distance
    // already dragged would be added to the step.
    const int target = Moves::TargetIndex(_scrollPositionOnDragStarted, PageWidth(), step, count);
    const int opening = Moves::OpeningIndex(_root->Calendar()->OpeningMonthIndex(), count);
    _scrollMoveDirectionDataIndex = target;
    // When the target is the month already open, there is no click sound and no report. The jump
    // below still runs, which brings a partly dragged page back into place.
    if (target != opening) {
        if (_root->SoundController())
            _root->SoundController()->PlayClick();
        DailyChallengeAnalytics::CalendarMonthShow(_scrollData[static_cast<std::size_t>(target)].MonthDate,
                                                   by);
    }
    ResetBackFlares();
    UpdateArrows(target, true);
    // Not exclusive yet: the month being left is still on screen and keeps its picture.
    // JumpCompleted makes the target the only one.
    SetCupImageRequired(target, false);
    scroll->JumpToDataIndex(target, MoveSeconds, [this, target] { JumpCompleted(target); });
}

// Settles the state after a move. The resting position becomes the base for the next step, and the
// month is selected in the calendar while _isJumpActive is still up, so ShownMonthIndex does not
// fall back to the old month in between.
void DailyChallengeCalendarWindow::JumpCompleted(int index) {
    if (const DailyChallengeScrollList* scroll = _scroll.Get()) {
        _scrollPositionOnDragStarted = scroll->ScrollPosition();
    }
    if (index >= 0 && index < static_cast<int>(_scrollData.size())) {
        const Core::DateTime& month = _scrollData[static_cast<std::size_t>(index)].MonthDate;
        _root->Calendar()->SetCalendarSelectedMonth(month);
        if (_root->CupsProvider())
            _root->CupsProvider()->CacheHResCupForMonth(month);
    }
    _isJumpActive = false;
    SetCupImageRequired(index, true);
    // Has the landed page report its layout again. Reports it made while another month was shown
    // were dropped by the index check in BindPage.
    if (DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth()) {
        month->UpdateLayout();
    }
}

void DailyChallengeCalendarWindow::OnCalendarDataChanged() {
    if (_isJumpActive) {
        // A move under way lands first; the new data shows at its end.
        return;
    }
    UpdateScrollData();
    SetDataToScroll(false);
}

void DailyChallengeCalendarWindow::OnTabBarClick(TabBarButtonType type) {
    if (type == TabBarButtonType::DailyChallenge) {
        return;
    }
    // Copied before closing, so the call below does not depend on what closing does to the window
    // or its settings. Nothing after Close touches a member.
    auto callback = _settings.OnTabBarClick;
    if (Manager()) {
        Manager()->Close(Core::TypeKey::OfObject(*this), false);
    }
    if (callback) {
        callback(type);
    }
}

// Connects the input when the window becomes active. Handlers kept in _subscriptions, the tab
// bar's and the escape handler are undone one by one in OnUnsubscribe, so whatever is added here
// needs its counterpart there.
void DailyChallengeCalendarWindow::OnSubscribe() {
    if (Engine::CanvasGroup* group = _scrollGroup.Get()) {
        group->SetBlocksRaycasts(true);
    }
    if (DailyChallengeScrollList* scroll = _scroll.Get()) {
        _subscriptions.push_back(scroll->DragStarted().Subscribe([this] {
            // A drag that begins during a move must not change the start position, since
            // JumpCompleted sets it when the move lands.
            if (const DailyChallengeScrollList* list = _scroll.Get(); list && !_isJumpActive) {
                _scrollPositionOnDragStarted = list->ScrollPosition();
            }
        }));
        _subscriptions.push_back(scroll->DragEnded().Subscribe([this] {
            const DailyChallengeScrollList* list = _scroll.Get();
            // DragStep compares the start and end positions; 0 means no change of month, and
            // MoveBy is then not called.
            const int step = list ? Moves::DragStep(_scrollPositionOnDragStarted, list->ScrollPosition()) : 0;
            if (step != 0) {
                MoveBy(step, CalendarMoving::swipe);
            }
        }));
    }
    if (Engine::Button* previous = _previousButton.Get()) {
        _subscriptions.push_back(
            previous->onClick().Subscribe([this] { MoveToPreviousSlide(CalendarMoving::arrow_tap); }));
    }
    if (Engine::Button* next = _nextButton.Get()) {
        _subscriptions.push_back(
            next->onClick().Subscribe([this] { MoveToNextSlide(CalendarMoving::arrow_tap); }));
    }
    if (Engine::Button* play = _playButton.Get()) {
        _subscriptions.push_back(play->onClick().Subscribe([this] { OnPlayButtonClick(); }));
    }
    if (UiElements::TabBarController* bar = _tabBar.Get()) {
        bar->Subscribe([this](TabBarButtonType type) { OnTabBarClick(type); },
                       [root = _root] {
                           if (root && root->SoundController())
                               root->SoundController()->PlayClick();
                       });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] {
            if (_settings.OnBackEscape)
                _settings.OnBackEscape();
        });
    }
    SubscribeDownloads();
    _afterSubscribe = StartCoroutine(AfterSubscribe());
}

// Runs what has to wait for layout: first the tutorial, then either the automatic play click or a
// pending toast. It waits one frame, up to three more for the measurement, then one last frame, so
// five at most. IsSubscribed is asked again after the waits because the window may have lost its
// input meanwhile.
Engine::Routine DailyChallengeCalendarWindow::AfterSubscribe() {
    co_yield Engine::WaitForFrames{1};
    // The tutorial fits itself to the canvas: not before the canvas's first
    // layout, which the calendar waits for too.
    for (int frame = 0; frame < 3 && !_isInitializedRectInfo; ++frame)
        co_yield Engine::WaitForFrames{1};
    DailyChallengeDataController* data = _root ? _root->DataController() : nullptr;
    if (IsSubscribed() && data && !data->Data().IsTutorialShown)
        OpenTutorial(*data);
    co_yield Engine::WaitForFrames{1};
    if (_settings.AutoClickPlay && IsSubscribed()) {
        // Cleared before the click, so that a later subscribe, such as a return from a window on
        // top, does not start the level again.
        _settings.AutoClickPlay = false;
        OnPlayButtonClick();
    } else {
        ShowPendingToast();
    }
}

// Marks the tutorial as shown and saves that at once, so the next subscribe does not open it
// again. The report is sent even when no popup was opened.
void DailyChallengeCalendarWindow::OpenTutorial(DailyChallengeDataController& data) {
    const DailyChallengeTutorialSettings settings{_tutorialPages, 0};
    // A tutorial without pages is not shown, but counts as shown.
    if (settings.Pages.Pages.empty()) {
        Logs::LogW("calendar", "the tutorial has no pages");
    } else if (Manager()) {
        Manager()->Open<DailyChallengeTutorialPopupVc>(settings, true);
    }
    data.Data().IsTutorialShown = true;
    data.SaveModuleData();
    DailyChallengeAnalytics::CalendarInfoShow();
}

// Undoes OnSubscribe. The calendar subscription is not touched: it lasts from ShowLogic to
// HideLogic, so new data still reaches the window while another one has the input.
void DailyChallengeCalendarWindow::OnUnsubscribe() {
    if (Engine::CanvasGroup* group = _scrollGroup.Get()) {
        group->SetBlocksRaycasts(false);
    }
    _subscriptions.clear();
    if (UiElements::TabBarController* bar = _tabBar.Get()) {
        bar->Unsubscribe();
    }
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
    // Without this the tutorial check or the pending toast could still run after the input is
    // gone.
    StopCoroutine(_afterSubscribe);
}

// Ends what the show started before the base class hides the window. The arrival is stopped first,
// so it cannot go on while the star is being landed.
void DailyChallengeCalendarWindow::HideLogic(std::function<void()> onComplete) {
    // Leaving mid-arrival lands the star and gives the ripple's page its cup back.
    if (_arrival.IsRunning()) {
        StopCoroutine(_arrival);
        CompletedStarFlyAnimation();
        if (DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth();
            month && month->IsCupAnimation()) {
            month->EnableCupAfterCupAnimation();
        }
    }
    // The win belongs to this visit only; the next show must not start from it.
    _isLevelCompleted = false;
    HideToastAtOnce();
    StopCoroutine(_afterSubscribe);
    _calendarChanged.Reset();
    UnloadCupSprites();
    HideLoadingAnimation();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// The subscribed callbacks hold a plain pointer to the window, so they are dropped here before it
// goes away. _calendarChanged is reset again for a window destroyed without having been hidden.
void DailyChallengeCalendarWindow::OnDestroy() {
    DailyChallengeUtils::SafeKill(_flaresStateChangeSequence, true);
    DailyChallengeUtils::SafeKill(_scrollFlareSequence, true);
    _calendarChanged.Reset();
    _subscriptions.clear();
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::DailyChallenge
