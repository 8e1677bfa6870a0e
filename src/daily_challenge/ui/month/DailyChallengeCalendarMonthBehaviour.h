#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "daily_challenge/ui/month/DailyChallengeMonthLayout.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeCalendarDayBehaviour;
class DailyChallengeCupImage;
class IDailyChallengeCupsProvider;
class IDailyChallengeLevelPreviewProvider;

// What a page needs from its window for one binding.
struct DailyChallengeCalendarPageContext {
    Core::DateTime Today;
    // A level just won (its day is selected), or the minimum date.
    Core::DateTime CompletedLevelDate = Core::DateTime::MinValue();
    std::function<bool()> IsSubscribe;
    // Null: the texts show their keys.
    const Localization::ILocalizationController* Localization = nullptr;
    DailyChallengeMonthLayoutSettings Layout;
    // Where the window's play button and backgrounds go: the cup area's
    // height, the calendar area's height and the button's distance from the
    // calendar area's top.
    std::function<void(float top, float bottom, float positionY)> UpdateLayout;
    std::function<void()> PlayClick;
    // 0 Sunday .. 6 Saturday.
    int FirstDayOfWeek = 0;
    // The cup picture's sources (null: the cup area keeps its placeholder);
    // they outlive the page.
    IDailyChallengeCupsProvider* Cups = nullptr;
    Base::Event<>* ContentUpdated = nullptr;
    std::function<bool()> HasInternet;
    // The page shows its month's cup picture.
    bool CupImageRequired = false;
    // Completed days show their level's picture from here (picture cells);
    // null: star cells. It outlives the page.
    IDailyChallengeLevelPreviewProvider* DayPictures = nullptr;
    std::function<void(const Core::DateTime& month, DailyChallengeToastType)> ToastRequest;
    // (month, picture on screen, immediate).
    std::function<void(const Core::DateTime& month, bool, bool)> CupImageStateChanged;
};

// One month of the calendar's list: the title and counter, the weekday
// names, the grid of 31 day cells with one selected day, and the cup area
// above it. The template makes the parts; the list binds a month with
// SetData whenever the page shows one.
class DailyChallengeCalendarMonthBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCalendarMonthBehaviour>& d);

    Engine::Handle<Engine::RectTransform> _cupArea;
    Engine::Handle<DailyChallengeCupImage> _cupImage;
    Engine::Handle<Engine::RectTransform> _calendarArea;
    Engine::Handle<Engine::RectTransform> _monthInfo;
    Engine::Handle<Engine::TextComponent> _textMonth;
    Engine::Handle<Engine::TextComponent> _textProgress;
    Engine::Handle<Engine::RectTransform> _daysShortContent;
    Engine::Handle<Engine::CanvasGroup> _daysShortGroup;
    std::vector<Engine::Handle<Engine::TextComponent>> _daysShort; // DaysPerRow of them
    Engine::Handle<Engine::RectTransform> _daysContent;
    std::vector<Engine::Handle<DailyChallengeCalendarDayBehaviour>> _days;
    Engine::Handle<Engine::Image> _daySelectionImage;

    void SetData(const DailyChallengeCalendarMonthData& month, DailyChallengeCalendarPageContext context);
    void WillRecycle();
    // Only the shown month keeps its cup picture: a page told false drops it.
    void SetCupImageRequired(bool required);
    // Drops the picture and every wait for one.
    void UnloadCupSprite();
    bool CupImageState() const { return _cupImageState; }
    // Runs the layout for the page's current height.
    void UpdateLayout();

    // The star of the won day has landed: the day draws complete and the
    // ordinary selection rule picks the selected day again.
    void UpdateDayStateAfterStarAnimation(const Core::DateTime& date);
    // The viewport corners (bottom-left, top-right) of the day's cell,
    // mirrored for right-to-left languages; zeros when no cell has that day.
    std::array<Engine::Vector2, 2> GetDayCorners(const Core::DateTime& date) const;
    // What the ripple hands on at its end: the month and the viewport
    // corners of its cup.
    using OpenCupScreen =
        std::function<void(const DailyChallengeCalendarMonthData&, std::array<Engine::Vector2, 2>)>;
    // The ripple before the cup window: each cell in turn plays its win
    // animation, 0.005 s apart; 0.8 s after the last, `onComplete`, then at
    // the end of that frame `openCupScreen`. Started on the page.
    Engine::Routine CupAnimation(std::function<void()> onComplete, OpenCupScreen openCupScreen);
    static constexpr float RippleStepSeconds = 0.005f;
    static constexpr float DayWinSeconds = 0.8f;
    // The month's cup was just received: its cup takes the won colour once
    // the ripple ends.
    void MarkAwardReceived();
    void DisableCupForCupAnimation();
    void EnableCupAfterCupAnimation();
    bool IsCupAnimation() const { return _isCupAnimation; }

    const std::optional<DailyChallengeCalendarMonthData>& Data() const { return _data; }
    // The selected day's cell, or the month's first one when none is.
    DailyChallengeCalendarDayBehaviour* SelectedDay() const;
    std::optional<DailyChallengeMonthLayout> LastLayout() const { return _layout; }

protected:
    void OnRectTransformDimensionsChange() override;

private:
    int UpdateDays();
    void UpdateMonthInfo(int completedDays);
    void UpdateWeekdays();
    void OnDayClick(DailyChallengeCalendarDayBehaviour& day, bool withSound);
    void SelectDay(DailyChallengeCalendarDayBehaviour& day, bool animated);
    std::string Text(const std::string& key) const;
    void ApplyCupImageRequired();
    void UpdateCupColor();

    std::optional<DailyChallengeCalendarMonthData> _data;
    DailyChallengeCalendarPageContext _context;
    Engine::Handle<DailyChallengeCalendarDayBehaviour> _selectedDay;
    std::optional<DailyChallengeMonthLayout> _layout;
    float _laidOutHeight = 0;
    bool _cupImageState = false;
    // From the ripple's start until the cup window has closed.
    bool _isCupAnimation = false;
    Base::Subscription _cupToast;
    Base::Subscription _cupState;
};

} // namespace Corvane::Tallyrun::DailyChallenge
