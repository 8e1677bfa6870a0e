// The calendar's arrival: after a won day its star flies from the win
// screen into the day while a mask opens over the calendar; then every
// completed month whose cup is due ripples its days and opens the cup window.
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarMoves.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/calendar/arrival/DailyChallengeArrivalParts.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/ToastController.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

namespace T = Engine::Tweens;
using Engine::Ease;
using Engine::Vector2;

// Runs `action` on the first call only: every due month's ripple ends in
// the show's completion, which must run once.
std::function<void()> Once(std::function<void()> action) {
    // Copies of a std::function copy their captures, and this one is handed to a routine for each
    // month. The shared pointer gives all copies one pending action, so a call through one copy
    // spends it for the others too.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return [pending] {
        if (!*pending)
            return;
        // The action is taken out before it runs, so a call made from inside it finds nothing
        // pending and returns.
        auto run = std::exchange(*pending, {});
        run();
    };
}

// The rectangle over `corners` (viewport) in a canvas `size` big, centre origin.
DailyChallengeUiUtils::RectByCorners OnCanvas(const std::array<Vector2, 2>& corners, Vector2 size) {
    return DailyChallengeUiUtils::SetRectByCorners(corners, size);
}

} // namespace

// Null when there is no list, when the list has no cell for the index at the moment, or when the
// cell carries no month behaviour. Callers test the result and look the page up again after a wait
// instead of keeping the pointer.
DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::PageAt(int index) const {
    const DailyChallengeScrollList* scroll = _scroll.Get();
    Engine::GameObject* page = scroll ? scroll->GetCellViewAtDataIndex(index) : nullptr;
    return page ? page->GetComponent<DailyChallengeCalendarMonthBehaviour>() : nullptr;
}

// Prepares the fade, takes a snapshot of the calendar's state, rebuilds the list data, runs
// `showLogic`, and then hands the rest to the UpdateDataAndShowAnimations coroutine. `onComplete`
// travels with that coroutine through every due month.
void DailyChallengeCalendarWindow::PlayShow(std::function<void()> showLogic,
                                            std::function<void()> onComplete) {
    // The screen keeps its orientation until the arrival is over.
    if (_root)
        _root->DisableAutorotation();
    if (Engine::Image* fade = _fadeImage.Get()) {
        // A fade left from an earlier show would keep writing the alpha set below, so it is killed
        // first.
        T::KillTarget(fade);
        // With star corners the opening mask uncovers the calendar, so the fade is not needed.
        // Without them the image starts opaque and clears within a tenth of a second.
        if (_settings.StarCorners) {
            fade->gameObject()->SetActive(false);
        } else {
            Engine::Color color = fade->color();
            color.a = 1;
            fade->SetColor(color);
            fade->gameObject()->SetActive(true);
            T::Alpha(fade, 0, 0.1f)
                .SetEase(Ease::Linear)
                .SetLink(fade->gameObject())
                .OnComplete([handle = _fadeImage] {
                    // The callback holds a handle rather than the pointer, as the image can be
                    // destroyed before the tween ends.
                    if (Engine::Image* image = handle.Get())
                        image->gameObject()->SetActive(false);
                });
        }
    }
    DailyChallengeCalendarDataController* calendar = _root ? _root->Calendar() : nullptr;
    // The won flag, the date and the due months are all read here, ahead of
    // SetCalendarSelectedMonth below, because the coroutine works from these values and not from
    // the calendar's later state.
    _isLevelCompleted = calendar && calendar->IsLevelCompleted();
    _currentDateForAnimation = calendar ? calendar->CurrentLevelDate() : Core::DateTime::MinValue();
    _isWonDayPending = _isLevelCompleted;
    std::vector<int> dueMonths = calendar ? calendar->MonthIndicesForAnimation() : std::vector<int>{};
    UpdateScrollData();
    if (showLogic)
        showLogic();
    // A star still in flight from an earlier show is finished before the new arrival starts.
    if (_isStarFlyAnimationPlayed)
        CompletedStarFlyAnimation();
    // The show uses the level's flags up: a later show has no star.
    if (calendar && !_scrollData.empty()) {
        calendar->SetCalendarSelectedMonth(
            _scrollData[static_cast<std::size_t>(ShownMonthIndex())].MonthDate);
    }
    if (!gameObject()->activeInHierarchy())
        return;
    // The previous arrival reads _dueMonths and clears it at its end, so it is stopped before the
    // new list is stored.
    StopCoroutine(_arrival);
    _dueMonths = std::move(dueMonths);
    _arrival = StartCoroutine(UpdateDataAndShowAnimations(_currentDateForAnimation, _isLevelCompleted,
                                                          Once(std::move(onComplete))));
}

// Runs the arrival strictly in sequence: the star lands, then the due months play one after
// another, and last the flags, flares and rotation are put back. Each co_yield of a started
// coroutine holds this one until the inner one is over.
Engine::Routine DailyChallengeCalendarWindow::UpdateDataAndShowAnimations(Core::DateTime date, bool levelWon,
                                                                          std::function<void()> onComplete) {
    const int opening = DailyChallengeCalendarMoves::OpeningIndex(
        _root && _root->Calendar() ? _root->Calendar()->OpeningMonthIndex() : -1,
        static_cast<int>(_scrollData.size()));
    co_yield StartCoroutine(StarFlyAnimationRoutine(date, levelWon, opening));
    co_yield Engine::WaitForEndOfFrame{};
    // The loop below suspends many times with iterators alive. A local copy keeps them valid
    // whatever happens to the member meanwhile.
    const std::vector<int> due = _dueMonths;
    // Goes from the back of the list: with due months {2, 5}, month 5 plays first and month 2
    // after it.
    for (auto it = due.rbegin(); it != due.rend(); ++it) {
        const int index = *it;
        const DailyChallengeScrollList* scroll = _scroll.Get();
        // Pages are one calendar width apart, so with a width of 1000 the page at index 3 sits at
        // position 3000. If the list already stands there, no jump is made.
        const float target =
            _calendarRect.Get() ? _calendarRect.Get()->rect().width * static_cast<float>(index) : 0;
        if (scroll && std::fabs(target - scroll->ScrollPosition()) > 1e-6f) {
            // MoveToCurrentSlide raises _isJumpActive before it returns, so the loop below holds
            // the cup back until the page has come to rest.
            MoveToCurrentSlide(index);
            while (_isJumpActive)
                co_yield Engine::WaitForFrames{1};
        }
        // Each month gets the same completion. The wrapper made in PlayShow lets the first call
        // through and swallows the others.
        co_yield StartCoroutine(GetCupAnimationRoutine(index, onComplete));
    }
    _isLevelCompleted = false;
    UpdateFlaresAlphaAnimated(ShownMonthIndex(), false);
    // With no due month GetCupAnimationRoutine never ran, so nothing has reported the completion
    // yet.
    if (due.empty() && onComplete)
        onComplete();
    _dueMonths.clear();
    co_yield Engine::WaitForEndOfFrame{};
    if (_root)
        _root->EnableAutorotation();
}

// Builds the star and the mask on first use and keeps them for later shows. An empty builder
// leaves its handle null, which StarFlyAnimationRoutine answers by landing the day without a
// flight.
void DailyChallengeCalendarWindow::CreateAnimationObjects() {
    Engine::RectTransform* parent = _animationObjectsParent.Get();
    if (!parent)
        parent = gameObject()->rectTransform();
    if (!_animationBehaviourInstance.Get() && _starBuilder)
        _animationBehaviourInstance = _starBuilder(parent);
    if (!_animationInvertedMaskInstance.Get() && _maskBuilder)
        _animationInvertedMaskInstance = _maskBuilder(parent);
}

// Places star and mask over the win screen's star, opens the mask, then flies the star to the
// day's cell. When there is no page, no corners or no animation object, the day is landed at once,
// so its progress shows even without the flight.
Engine::Routine DailyChallengeCalendarWindow::StarFlyAnimationRoutine(Core::DateTime date, bool levelWon,
                                                                      int monthIndex) {
    if (!levelWon)
        co_return;
    // LandWonDay takes no arguments and can be reached from a tween callback or a rotation, so the
    // day and its page index are kept in members.
    _currentDateForAnimation = date;
    _currentMonthIndex = monthIndex;
    DailyChallengeCalendarMonthBehaviour* page = PageAt(monthIndex);
    if (!page || !_settings.StarCorners) {
        LandWonDay();
        co_return;
    }
    _isStarFlyAnimationPlaying = true;
    DailyChallengeUtils::SafeKill(_starFlySequence, false);
    DailyChallengeUtils::SafeKill(_starMaskSequence, false);
    if (_root && _root->SoundController())
        _root->SoundController()->PlaySound(DailyChallengeSoundType::StarFlyAnimation);
    CreateAnimationObjects();
    DailyChallengeAnimationBehaviour* star = _animationBehaviourInstance.Get();
    DailyChallengeAnimationInvertedMask* mask = _animationInvertedMaskInstance.Get();
    if (!star || !mask) {
        _isStarFlyAnimationPlaying = false;
        LandWonDay();
        co_return;
    }
    // Corners come as viewport fractions and need a canvas size to become positions. The window
    // manager's rectangle serves when the manager is a component, the calendar's own rectangle
    // otherwise.
    const Engine::Rect canvas =
        Manager() && dynamic_cast<Engine::Component*>(Manager())
            ? dynamic_cast<Engine::Component*>(Manager())->gameObject()->rectTransform()->rect()
            : gameObject()->rectTransform()->rect();
    const Vector2 canvasSize{canvas.width, canvas.height};
    const auto start = OnCanvas(*_settings.StarCorners, canvasSize);
    Engine::RectTransform* starRect = star->Rect.Get();
    starRect->SetAnchoredPosition(start.AnchoredPosition);
    starRect->SetSizeDelta(start.SizeDelta);
    Engine::RectTransform* hole = mask->MaskImageRect.Get();
    hole->SetAnchoredPosition(start.AnchoredPosition);
    // The hole starts a little smaller than the star: a star 100 wide gets a hole 90 wide, which
    // the star's rectangle covers.
    hole->SetSizeDelta(start.SizeDelta * 0.9f);
    mask->LayOut();
    // The canvases are switched on only after both objects are placed and the mask is laid out, so
    // neither shows at its place from an earlier flight.
    star->Canvas.Get()->SetEnabled(true);
    mask->Canvas.Get()->SetEnabled(true);
    mask->CanvasGroup.Get()->SetAlpha(1);
    star->transform()->SetAsLastSibling();
    co_yield Engine::WaitForEndOfFrame{};

    // From here on CompletedStarFlyAnimation has a star to land. Called before this point it only
    // kills the sequences.
    _isStarFlyAnimationPlayed = true;
    // The final side outgrows the canvas diagonal by more than a fifth. A canvas of 300 by 400 has
    // a diagonal of 500; with a hole 90 high the side becomes (500 + 90) * 1.2 = 708.
    const float side = (std::sqrt(canvas.width * canvas.width + canvas.height * canvas.height) +
                        std::fabs(hole->sizeDelta().y)) *
                       1.2f;
    Engine::Sequence maskSequence = T::NewSequence();
    maskSequence.Append(T::SizeDelta(hole, {side, side}, MaskSeconds)
                            .SetEase(Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1)));
    maskSequence.AppendCallback([handle = _animationInvertedMaskInstance] {
        if (DailyChallengeAnimationInvertedMask* m = handle.Get())
            m->Canvas.Get()->SetEnabled(false);
    });
    maskSequence.SetLink(gameObject());
    _starMaskSequence = maskSequence;
    // Waits as long as the mask's tween lasts, so the star sets off once the calendar is
    // uncovered.
    co_yield Engine::WaitForSeconds{MaskSeconds};

    DailyChallengeCalendarMonthBehaviour* landing = PageAt(monthIndex);
    // A rotation or a new show during the wait may have landed the day already.
    // CompletedStarFlyAnimation then lowered the flag, and no flight may start.
    if (!landing || !_isStarFlyAnimationPlayed)
        co_return;
    // The day's corners are read only now, after the waits, and converted with the same canvas
    // size as the start, so both ends of the flight share one coordinate space.
    const auto end = OnCanvas(landing->GetDayCorners(date), canvasSize);
    // The star first rises by half its height: at y 100 and 80 high, it climbs to 140 before it
    // turns towards the day.
    const Vector2 risen{starRect->anchoredPosition().x,
                        starRect->anchoredPosition().y + starRect->sizeDelta().y / 2};
    Engine::Sequence flight = T::NewSequence();
    flight.Append(T::AnchoredPosition(starRect, risen, RiseSeconds).SetEase(Ease::OutCubic));
    // The end of this tween, not the end of the coroutine, lands the day and hides the star.
    flight.Append(T::AnchoredPosition(starRect, end.AnchoredPosition, LandSeconds)
                      .SetEase(Ease::InSine)
                      .OnComplete([this] { CompletedStarFlyAnimation(); }));
    // Inserted at time zero, the resize runs alongside the rise and the descent instead of after
    // them.
    flight.Insert(0, T::SizeDelta(starRect, end.SizeDelta, ResizeSeconds).SetEase(Ease::InSine));
    flight.SetEase(Ease::Linear);
    flight.SetLink(gameObject());
    _starFlySequence = flight;
    // The arrival goes on after this fixed time and does not wait for the landing callback, so a
    // change to the durations also shifts the first month's ripple against the landing.
    co_yield Engine::WaitForSeconds{ResizeSeconds};
}

// Lets the won day show its progress. The flags in the list's data are cleared even when the page
// has no cell, so only the visible refresh depends on the page.
void DailyChallengeCalendarWindow::LandWonDay() {
    _isWonDayPending = false;
    for (DailyChallengeCalendarMonthData& month : _scrollData) {
        for (DailyChallengeCalendarDayData& day : month.Days)
            day.IgnoreProgressForAnimation = false;
    }
    if (DailyChallengeCalendarMonthBehaviour* page = PageAt(_currentMonthIndex)) {
        page->UpdateDayStateAfterStarAnimation(_currentDateForAnimation);
    }
}

// Ends the flight from whatever point it has reached. The landing tween, a new show and a rotation
// all come here, and with no flight under way it merely kills the sequences.
void DailyChallengeCalendarWindow::CompletedStarFlyAnimation() {
    // The flags drop before the landing and before the kills below, so a nested call from a
    // tween's completion cannot land the day twice.
    if (_isStarFlyAnimationPlayed) {
        _isStarFlyAnimationPlaying = false;
        _isStarFlyAnimationPlayed = false;
        if (DailyChallengeAnimationBehaviour* star = _animationBehaviourInstance.Get())
            star->Canvas.Get()->SetEnabled(false);
        if (DailyChallengeAnimationInvertedMask* mask = _animationInvertedMaskInstance.Get()) {
            mask->Canvas.Get()->SetEnabled(false);
        }
        LandWonDay();
    }
    DailyChallengeUtils::SafeKill(_starFlySequence, true);
    DailyChallengeUtils::SafeKill(_starMaskSequence, true);
}

// Plays one month's cup: the page's ripple, the cup window taking the cup over, and the return to
// the calendar. A month that cannot play reports the completion at once, so the show never hangs
// on it.
Engine::Routine DailyChallengeCalendarWindow::GetCupAnimationRoutine(int monthIndex,
                                                                     std::function<void()> onComplete) {
    DailyChallengeCalendarDataController* calendar = _root ? _root->Calendar() : nullptr;
    // The conditions short-circuit in this order: the index is checked against the calendar's
    // months before GetMonthByIndex uses it. Award and completion are asked afresh, as the due
    // list was made before the star flew.
    const bool due = calendar && monthIndex >= 0 &&
                     monthIndex < static_cast<int>(calendar->GetMonthsData().size()) &&
                     calendar->GetMonthByIndex(monthIndex).IsCompletedMonth &&
                     !calendar->GetMonthByIndex(monthIndex).IsAwardReceived;
    DailyChallengeCalendarMonthBehaviour* page = due ? PageAt(monthIndex) : nullptr;
    if (!page) {
        if (onComplete)
            onComplete();
        co_return;
    }
    // The two loops below poll these flags. Values left up by the previous month would end the
    // waits immediately.
    _isOpenCupScreenAndLoadCup = false;
    _isCloseCupScreen = false;
    _isToastOfflineAvailable = false;
    _isToastErrorAvailable = false;
    if (_root->SoundController())
        _root->SoundController()->PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
    // An empty action replaces the escape handler, so the key does nothing through it while the
    // cup is playing.
    if (Manager())
        Manager()->SetOnEscape([] {});
    // The page can be destroyed during the waits. Each loop also tests the handle, so a lost page
    // ends the wait instead of blocking the arrival for good.
    const Engine::Handle<DailyChallengeCalendarMonthBehaviour> handle(page);
    co_yield page->StartCoroutine(page->CupAnimation(
        onComplete, [this](const DailyChallengeCalendarMonthData& month, std::array<Vector2, 2> corners) {
            OpenCupWindow(month, corners);
        }));
    while (!_isOpenCupScreenAndLoadCup && handle.Get())
        co_yield Engine::WaitForFrames{1};
    // The page's cup is hidden once the cup screen has taken over, and shown again only after that
    // screen has closed; otherwise two cups would be visible.
    if (DailyChallengeCalendarMonthBehaviour* shown = handle.Get())
        shown->DisableCupForCupAnimation();
    while (!_isCloseCupScreen && handle.Get())
        co_yield Engine::WaitForFrames{1};
    if (DailyChallengeCalendarMonthBehaviour* shown = handle.Get())
        shown->EnableCupAfterCupAnimation();
    co_yield Engine::WaitForEndOfFrame{};
}

// Records the award first and opens the window last, so the award stands even if no window opens.
void DailyChallengeCalendarWindow::OpenCupWindow(const DailyChallengeCalendarMonthData& month,
                                                 std::array<Vector2, 2> cupCorners) {
    Unsubscribe();
    if (_root && _root->DataController())
        _root->DataController()->UpdateAwardStateForMonth(month.MonthDate, true);
    // The list and its pages keep their own copies of the month: its cup
    // shows won from now on.
    for (std::size_t i = 0; i < _scrollData.size(); ++i) {
        // The month comes from a page's own copy, so it is matched by its date and not by
        // position.
        if (_scrollData[i].MonthDateUnix != month.MonthDateUnix)
            continue;
        _scrollData[i].IsAwardReceived = true;
        if (DailyChallengeCalendarMonthBehaviour* page = PageAt(static_cast<int>(i)))
            page->MarkAwardReceived();
    }
    // Sent after the award is recorded, since the event reads the number of completed cups from
    // the data controller.
    SendCupGotEvent(month.MonthDate);
    // The cup window may outlive the calendar. Its callbacks hold handles and do nothing once the
    // calendar is gone.
    const DailyChallengeCupWindowSettings settings(
        month.MonthDate, cupCorners,
        [handle = Engine::Handle<DailyChallengeCalendarWindow>(this)] {
            if (DailyChallengeCalendarWindow* window = handle.Get())
                window->OnHideCup();
        },
        [handle = Engine::Handle<DailyChallengeCalendarWindow>(this)] {
            if (DailyChallengeCalendarWindow* window = handle.Get())
                window->OnCloseCupWindow();
        });
    if (!Manager() || !Manager()->Open<DailyChallengeCupWindow>(settings, true)) {
        // No window to take the cup over: the calendar keeps its own.
        OnHideCup();
        OnCloseCupWindow();
    }
}

void DailyChallengeCalendarWindow::SendCupGotEvent(const Core::DateTime& month) {
    const int received =
        _root && _root->DataController() ? _root->DataController()->GetCompletedCupsCount() : 0;
    // The conditional yields a temporary, and the const reference keeps it alive to the end of the
    // function.
    const auto& sender = _root ? _root->InitializationData().AppStateSender : nullptr;
    DailyChallengeAnalytics::CalendarCupGot(received, month, sender ? sender->UserLevel() : std::string());
}

// Starts an animated jump unless one is running, in which case the request is dropped and not
// queued.
void DailyChallengeCalendarWindow::MoveToCurrentSlide(int index) {
    DailyChallengeScrollList* scroll = _scroll.Get();
    if (_isJumpActive || !scroll || _scrollData.empty())
        return;
    const int count = static_cast<int>(_scrollData.size());
    // Out-of-range requests go to the nearest month: with 12 months, 15 becomes 11 and -1 becomes
    // 0.
    const int target = std::clamp(index, 0, count - 1);
    _isJumpActive = true;
    _scrollMoveDirectionDataIndex = target;
    const int opening =
        DailyChallengeCalendarMoves::OpeningIndex(_root->Calendar()->OpeningMonthIndex(), count);
    // The click and the analytics event are left out when the jump goes to the month the calendar
    // opens on.
    if (target != opening) {
        if (_root->SoundController())
            _root->SoundController()->PlayClick();
        DailyChallengeAnalytics::CalendarMonthShow(_scrollData[static_cast<std::size_t>(target)].MonthDate,
                                                   CalendarMoving::show_calendar);
    }
    UpdateArrows(target, true);
    SetCupImageRequired(target, false);
    scroll->JumpToDataIndex(target, MoveSeconds, [this, target] { JumpCompleted(target); });
}

void DailyChallengeCalendarWindow::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // The flight's start and end were computed for the old canvas size, so the star is landed at
    // once rather than steered to a new target.
    CompletedStarFlyAnimation();
    if (UiElements::ToastController* toast = Toast())
        toast->OnOrientationChanged();
}

} // namespace Corvane::Tallyrun::DailyChallenge
