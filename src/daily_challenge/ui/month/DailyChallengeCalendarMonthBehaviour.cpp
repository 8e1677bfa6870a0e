/*
 * Binds one month to a reusable calendar page and keeps its day cells, texts, cup picture and
 * layout in step with it. SetData stores copies of the month and the window's context, which the
 * other methods then read, and runs the updates in a fixed order: days, texts, layout, cup. Later
 * changes come in through clicks, height changes and the window's calls. One selection image
 * serves the whole page and is moved from cell to cell. While the cup ripple runs, a flag holds
 * back changes to the cup's colour until EnableCupAfterCupAnimation clears it.
 */
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace Select = DailyChallengeMonthSelection;
namespace Layout = DailyChallengeMonthLayoutMath;

void DailyChallengeCalendarMonthBehaviour::DescribeCopy(
    Engine::CopyDescription<DailyChallengeCalendarMonthBehaviour>& d) {
    using M = DailyChallengeCalendarMonthBehaviour;
    // These are the parts the template wires up. The bound month, the context, the selected day
    // and the subscriptions are left out, since SetData and later events fill them.
    d.Base<Engine::Behaviour>()
        .Reference(&M::_cupArea)
        .Reference(&M::_cupImage)
        .Reference(&M::_calendarArea)
        .Reference(&M::_monthInfo)
        .Reference(&M::_textMonth)
        .Reference(&M::_textProgress)
        .Reference(&M::_daysShortContent)
        .Reference(&M::_daysShortGroup)
        .Reference(&M::_daysShort)
        .Reference(&M::_daysContent)
        .Reference(&M::_days)
        .Reference(&M::_daySelectionImage);
}

std::string DailyChallengeCalendarMonthBehaviour::Text(const std::string& key) const {
    return _context.Localization ? _context.Localization->GetValueByKey(key) : key;
}

void DailyChallengeCalendarMonthBehaviour::SetData(const DailyChallengeCalendarMonthData& month,
                                                   DailyChallengeCalendarPageContext context) {
    _data = month;
    _context = std::move(context);
    DailyChallengeCupImage* cup = _cupImage.Get();
    // The cup is initialised and subscribed to once, however often the page is bound again: an
    // active toast subscription marks it as done.
    if (cup && _context.Cups && _context.ContentUpdated && !_cupToast.Active()) {
        cup->Init(*_context.Cups, *_context.ContentUpdated, _context.HasInternet);
        // The handlers read _data and _context when an event arrives, not when they are made, so
        // after a rebinding they report the new month through the new callbacks.
        _cupToast = cup->ToastRequest().Subscribe([this](DailyChallengeToastType type) {
            if (_data && _context.ToastRequest)
                _context.ToastRequest(_data->MonthDate, type);
        });
        _cupState = cup->CupImageStateChanged().Subscribe([this](bool shown, bool immediate) {
            _cupImageState = shown;
            if (_data && _context.CupImageStateChanged)
                _context.CupImageStateChanged(_data->MonthDate, shown, immediate);
        });
    }
    // Has to run before CompletedLevelDate is reset, because the choice of the selected day reads
    // it.
    const int completed = UpdateDays();
    // The won day is selected once; later bindings follow the ordinary rule.
    _context.CompletedLevelDate = Core::DateTime::MinValue();
    UpdateMonthInfo(completed);
    UpdateWeekdays();
    // If UpdateLayout finds no layout for the present height, the zero stays, and the next
    // dimension change to another height tries again.
    _laidOutHeight = 0;
    UpdateLayout();
    ApplyCupImageRequired();
}

// The month and the cup subscriptions stay, so the next SetData replaces the one and reuses the
// others.
void DailyChallengeCalendarMonthBehaviour::WillRecycle() {
    if (DailyChallengeCupImage* cup = _cupImage.Get())
        cup->ClearCupSprite();
    _cupImageState = false;
    _selectedDay = nullptr;
}

void DailyChallengeCalendarMonthBehaviour::SetCupImageRequired(bool required) {
    // An unchanged request must not load the picture again. SetData goes round this test by
    // calling ApplyCupImageRequired itself, since a new month needs its own picture.
    if (required == _context.CupImageRequired)
        return;
    _context.CupImageRequired = required;
    ApplyCupImageRequired();
}

void DailyChallengeCalendarMonthBehaviour::ApplyCupImageRequired() {
    DailyChallengeCupImage* cup = _cupImage.Get();
    if (!cup || !_data || !_context.Cups)
        return;
    // Cleared before the load, so that a state event raised while loading is not overwritten.
    _cupImageState = false;
    if (!_context.CupImageRequired) {
        cup->ClearCupSprite();
        return;
    }
    cup->LoadCupSprite(_data->MonthDate);
    // The ripple leaves the cup's look to the cup window's hand-over.
    if (!_isCupAnimation) {
        cup->SetCupObjectActive(true);
        UpdateCupColor();
    }
}

void DailyChallengeCalendarMonthBehaviour::UnloadCupSprite() {
    if (DailyChallengeCupImage* cup = _cupImage.Get())
        cup->Purge();
    _cupImageState = false;
}

void DailyChallengeCalendarMonthBehaviour::UpdateCupColor() {
    DailyChallengeCupImage* cup = _cupImage.Get();
    if (!cup || !_data || _isCupAnimation)
        return;
    // Both are needed: a completed month whose award has not been received still shows the locked
    // colour.
    const bool received = _data->IsCompletedMonth && _data->IsAwardReceived;
    const char* key = received ? "cup_unlocked" : "cup_locked";
    // A theme without this colour gives white.
    cup->SetColor(Localization::ThemeManager::GetColorStatic(key).value_or(Engine::Color::white()));
}

int DailyChallengeCalendarMonthBehaviour::UpdateDays() {
    const DailyChallengeCalendarMonthData& month = *_data;
    const std::optional<int> selected =
        Select::SelectedDayIndex(month, _context.Today, _context.CompletedLevelDate);
    _selectedDay = nullptr;
    // The image may still sit inside a cell of the previous binding. It is hidden and taken back
    // to the page first, so it stays out of sight unless a cell is selected again.
    if (Engine::Image* selection = _daySelectionImage.Get()) {
        selection->gameObject()->SetActive(false);
        selection->transform()->SetParent(gameObject()->transform(), false);
    }
    // Bounded by both lists: with 31 cells and a month of 30 days, cells 0 to 29 are bound and
    // cell 30 is hidden by the loop further down.
    const int shown = std::min(static_cast<int>(month.Days.size()), static_cast<int>(_days.size()));
    for (int i = shown - 1; i >= 0; --i) {
        DailyChallengeCalendarDayBehaviour* cell = _days[static_cast<std::size_t>(i)].Get();
        if (!cell) {
            continue;
        }
        cell->gameObject()->SetActive(true);
        cell->UsePictures(_context.DayPictures);
        // This callback only moves the selection image. _selectedDay changes in OnDayClick, the
        // callback given to SetData.
        cell->SetOnUpdateSelection(
            [this](DailyChallengeCalendarDayBehaviour& day) { SelectDay(day, false); });
        cell->SetData(
            month.Days[static_cast<std::size_t>(i)], _context.Today, selected == i,
            [this](DailyChallengeCalendarDayBehaviour& day, bool withSound) { OnDayClick(day, withSound); },
            _context.IsSubscribe);
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(shown, 0)); i < _days.size(); ++i) {
        if (DailyChallengeCalendarDayBehaviour* cell = _days[i].Get()) {
            cell->gameObject()->SetActive(false);
        }
    }
    return Select::CompletedDays(month);
}

void DailyChallengeCalendarMonthBehaviour::UpdateMonthInfo(int completedDays) {
    const Core::DateTime date = _data->MonthDate;
    if (Engine::TextComponent* title = _textMonth.Get()) {
        // The month number is padded to two digits, so March looks up "month_03_year". The text
        // found is itself a format that takes the year.
        const std::string format = Text(Base::Format("month_{0:00}_year", date.Month()));
        std::string text;
        try {
            text = Base::Format(format, date.Year());
        } catch (const Base::FormatException&) {
            text = format;
        }
        title->SetText(std::move(text));
    }
    if (Engine::TextComponent* counter = _textProgress.Get()) {
        // The total is the calendar length of the month, 29 for February 2024, and not the number
        // of cells shown.
        counter->SetText(
            Select::CounterText(completedDays, Core::DateTime::DaysInMonth(date.Year(), date.Month())));
    }
}

void DailyChallengeCalendarMonthBehaviour::UpdateWeekdays() {
    const bool arabic = _context.Localization && _context.Localization->IsArabic();
    // Stands in when the month carries no colours of its own; it must outlive the reference bound
    // on the next line.
    const DailyChallengeCalendarDayColorConfig fallback;
    const auto& colors = _data->ColorConfig ? *_data->ColorConfig : fallback;
    for (std::size_t k = 0; k < _daysShort.size(); ++k) {
        if (Engine::TextComponent* label = _daysShort[k].Get()) {
            label->SetText(Text(Select::WeekdayKey(_context.FirstDayOfWeek, static_cast<int>(k), arabic)));
            const auto& c = colors.TextCalendarDayShort;
            label->SetColor({c.r, c.g, c.b, c.a});
        }
    }
}

void DailyChallengeCalendarMonthBehaviour::OnRectTransformDimensionsChange() {
    // Only the height feeds the layout, so a change of width alone is ignored. Before the first
    // SetData there is nothing to lay out.
    if (_data && gameObject()->rectTransform()->rect().height != _laidOutHeight) {
        UpdateLayout();
    }
}

void DailyChallengeCalendarMonthBehaviour::UpdateLayout() {
    const float height = gameObject()->rectTransform()->rect().height;
    const std::optional<DailyChallengeMonthLayout> layout = Layout::Compute(_context.Layout, height);
    // The previous layout and its recorded height stay untouched, so a later dimension change can
    // still trigger a new attempt.
    if (!layout) {
        return;
    }
    _laidOutHeight = height;
    _layout = layout;
    const DailyChallengeMonthLayoutSettings& s = _context.Layout;
    if (Engine::RectTransform* cup = _cupArea.Get()) {
        cup->SetSizeDelta({layout->CalendarWidth, layout->CupHeight});
    }
    if (Engine::RectTransform* calendar = _calendarArea.Get()) {
        calendar->SetSizeDelta({layout->CalendarWidth, layout->CalendarHeight});
    }
    if (Engine::RectTransform* info = _monthInfo.Get()) {
        // Layout distances count downwards, hence the minus: a MonthInfoY of 20 becomes an
        // anchored y of −20.
        info->SetAnchoredPosition({0, -layout->MonthInfoY});
    }
    if (Engine::CanvasGroup* row = _daysShortGroup.Get()) {
        // Hidden through alpha, so the row stays active and its labels are still positioned below.
        row->SetAlpha(layout->ShowWeekdays ? 1.0f : 0.0f);
    }
    if (Engine::RectTransform* row = _daysShortContent.Get()) {
        row->SetAnchoredPosition({0, -layout->WeekdaysY});
        for (std::size_t k = 0; k < _daysShort.size(); ++k) {
            if (Engine::TextComponent* label = _daysShort[k].Get()) {
                label->rectTransform()->SetAnchoredPosition(
                    {Layout::WeekdayX(layout->CalendarWidth, s.Paddings, 0.5f, static_cast<int>(k),
                                      s.CellSize),
                     0});
            }
        }
    }
    if (Engine::RectTransform* grid = _daysContent.Get()) {
        grid->SetAnchoredPosition({0, -layout->GridY});
        grid->SetSizeDelta({layout->CalendarWidth, layout->GridHeight});
        for (std::size_t i = 0; i < _days.size(); ++i) {
            if (DailyChallengeCalendarDayBehaviour* cell = _days[i].Get()) {
                // Shifts the days to the weekday the month begins on: with a FirstDayOfWeek of 3,
                // cell 0 takes position 3 and cell 30 position 33. This is the month's value; the
                // context's field of the same name picks the weekday labels.
                const int position = static_cast<int>(i) + (_data ? _data->FirstDayOfWeek : 0);
                cell->Rect()->SetSizeDelta({s.CellSize, s.CellSize});
                cell->Rect()->SetAnchoredPosition(
                    Layout::DayPosition(s, layout->CalendarWidth, layout->Unit, position));
            }
        }
    }
    // Told last, when the page's own areas already have their new sizes.
    if (_context.UpdateLayout) {
        _context.UpdateLayout(layout->CupHeight, layout->CalendarHeight, layout->ButtonPosition);
    }
}

DailyChallengeCalendarDayBehaviour* DailyChallengeCalendarMonthBehaviour::SelectedDay() const {
    if (DailyChallengeCalendarDayBehaviour* day = _selectedDay.Get()) {
        return day;
    }
    // This can still be null, when the page has no cells or the first handle is empty, so callers
    // must check.
    return _days.empty() ? nullptr : _days.front().Get();
}

void DailyChallengeCalendarMonthBehaviour::OnDayClick(DailyChallengeCalendarDayBehaviour& day,
                                                      bool withSound) {
    SelectDay(day, true);
    DailyChallengeCalendarDayBehaviour* previous = _selectedDay.Get();
    // The old cell is compared before _selectedDay is overwritten; a second click on the same day
    // must not switch off its own selection.
    if (previous && previous != &day) {
        previous->DisableSelection();
    }
    _selectedDay = &day;
    if (withSound && _context.IsSubscribe && _context.IsSubscribe() && _context.PlayClick) {
        _context.PlayClick();
    }
}

void DailyChallengeCalendarMonthBehaviour::SelectDay(DailyChallengeCalendarDayBehaviour& day, bool animated) {
    Engine::Image* selection = _daySelectionImage.Get();
    if (!selection) {
        return;
    }
    // A shown picture is its own selection's look.
    selection->gameObject()->SetActive(day.UseDefaultSelection());
    selection->transform()->SetParent(day.Rect(), false);
    // As first sibling the image comes before the cell's other children, so they are drawn over
    // it.
    selection->transform()->SetAsFirstSibling();
    selection->rectTransform()->SetAnchoredPosition({0, 0});
    if (animated) {
        // A fade still running from an earlier click would compete for the same alpha. It is
        // stopped before the image restarts at 0 and fades to 1 over 0.2 s.
        Engine::Tweens::KillTarget(selection);
        Engine::Color color = selection->color();
        color.a = 0;
        selection->SetColor(color);
        Engine::Tweens::Alpha(selection, 1, 0.2f).SetLink(selection->gameObject());
    }
}

void DailyChallengeCalendarMonthBehaviour::UpdateDayStateAfterStarAnimation(const Core::DateTime& date) {
    if (!_data)
        return;
    // Changes the page's own copy of the month, not the one its caller passed to SetData.
    // Comparing Date() ignores the time of day.
    for (DailyChallengeCalendarDayData& day : _data->Days) {
        if (day.Date.Date() == date.Date())
            day.IgnoreProgressForAnimation = false;
    }
    _context.CompletedLevelDate = Core::DateTime::MinValue();
    // UpdateDays runs first as the argument: it rebinds the cells with the cleared flag, and its
    // count goes to the counter text.
    UpdateMonthInfo(UpdateDays());
}

std::array<Engine::Vector2, 2>
DailyChallengeCalendarMonthBehaviour::GetDayCorners(const Core::DateTime& date) const {
    for (const auto& handle : _days) {
        const DailyChallengeCalendarDayBehaviour* day = handle.Get();
        // The active test matters because UpdateDays hides surplus cells without clearing them, so
        // a hidden cell can still hold a date from an earlier month.
        if (day && day->gameObject()->activeSelf() && day->Data().Date.Date() == date.Date()) {
            const bool arabic = _context.Localization && _context.Localization->IsArabic();
            return DailyChallengeUiUtils::MirrorCorners(DailyChallengeUiUtils::ViewportCorners(*day->Rect()),
                                                        arabic);
        }
    }
    return {};
}

// Both callbacks are taken by value so that they live in the coroutine across its waits;
// references could dangle by the time they are called.
Engine::Routine DailyChallengeCalendarMonthBehaviour::CupAnimation(std::function<void()> onComplete,
                                                                   OpenCupScreen openCupScreen) {
    _isCupAnimation = true;
    for (const auto& handle : _days) {
        // Waits once per handle, even an empty one, so 31 cells take at least 31 × 0.005 = 0.155
        // s, and onComplete comes no sooner than 0.955 s after the start.
        co_yield Engine::WaitForSeconds{RippleStepSeconds};
        DailyChallengeCalendarDayBehaviour* day = handle.Get();
        if (!day)
            continue;
        day->ShowWinAnimation(DayWinSeconds);
        Engine::Image* selection = _daySelectionImage.Get();
        if (selection && day == _selectedDay.Get()) {
            Engine::RectTransform* rect = selection->rectTransform();
            // Remembered so that the second tween can restore it. The two halves of 0.4 s add up
            // to DayWinSeconds, so the selection pulses for as long as the cell's win animation is
            // given.
            const Engine::Vector2 size = rect->sizeDelta();
            Engine::Tweens::NewSequence()
                .Append(Engine::Tweens::SizeDelta(rect, {44, 44}, 0.4f).SetEase(Engine::Ease::InOutCubic))
                .Append(Engine::Tweens::SizeDelta(rect, size, 0.4f).SetEase(Engine::Ease::InOutCubic))
                .SetLink(selection->gameObject());
        }
    }
    co_yield Engine::WaitForSeconds{DayWinSeconds};
    if (onComplete)
        onComplete();
    // Lets the frame finish after onComplete, so the corners are measured with whatever it changed
    // already in place.
    co_yield Engine::WaitForEndOfFrame{};
    std::array<Engine::Vector2, 2> corners{};
    if (const DailyChallengeCupImage* cup = _cupImage.Get()) {
        const bool arabic = _context.Localization && _context.Localization->IsArabic();
        corners = DailyChallengeUiUtils::MirrorCorners(
            DailyChallengeUiUtils::ViewportCorners(*cup->gameObject()->rectTransform()), arabic);
    }
    if (openCupScreen && _data)
        openCupScreen(*_data, corners);
}

void DailyChallengeCalendarMonthBehaviour::MarkAwardReceived() {
    // Changes no colour by itself; the next UpdateCupColor outside the ripple picks it up.
    if (_data)
        _data->IsAwardReceived = true;
}

void DailyChallengeCalendarMonthBehaviour::DisableCupForCupAnimation() {
    if (DailyChallengeCupImage* cup = _cupImage.Get())
        cup->SetCupObjectActive(false);
}

void DailyChallengeCalendarMonthBehaviour::EnableCupAfterCupAnimation() {
    // The flag has to fall first, because UpdateCupColor returns early while it is set. Colouring
    // before activation lets the cup reappear in its new colour.
    _isCupAnimation = false;
    UpdateCupColor();
    if (DailyChallengeCupImage* cup = _cupImage.Get())
        cup->SetCupObjectActive(true);
}

} // namespace Corvane::Tallyrun::DailyChallenge
