#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayState.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <functional>

namespace Corvane::Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// One day of a month page's grid (a star cell): its number, bold unless the
// day lies ahead, a ring while in progress and a star badge once complete.
// The page owns the selection; the cell keeps the flag and draws it. The
// fields are the template's parts.
class DailyChallengeCalendarDayBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCalendarDayBehaviour>& d);
    // The page's answer to a tap (the cell, with the click sound).
    using ClickHandler = std::function<void(DailyChallengeCalendarDayBehaviour&, bool withSound)>;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _number;
    Engine::Handle<Engine::GameObject> _progressBar;
    Engine::Handle<Engine::Image> _progressBack;
    Engine::Handle<Engine::Image> _progressFill;
    Engine::Handle<Engine::RectTransform> _progressMarker;
    Engine::Handle<Engine::Image> _progressMarkerImage;
    Engine::Handle<Engine::GameObject> _completedBadge;
    Engine::Handle<Engine::RectTransform> _completedBadgeBackground;
    // The glow the ripple fades in and out over the badge.
    Engine::Handle<Engine::Image> _winStar;

    // Binds the day; a selected day asks the page to select it, silently.
    // `isSubscribed` answers whether the window takes taps now.
    void SetData(const DailyChallengeCalendarDayData& data, const Core::DateTime& today, bool isSelected,
                 ClickHandler onClick, std::function<bool()> isSubscribed);
    void DisableSelection();
    // The star of a just won day has landed: draw it complete.
    void SetIgnoreProgress(bool value);
    // The month's ripple: the badge swells to 40 x 40 and back while the
    // glow fades in and out, each way in half of `duration`.
    void ShowWinAnimation(float duration);
    static constexpr float WinBadgeSize = 40;

    const DailyChallengeCalendarDayData& Data() const { return _data; }
    bool IsSelected() const { return _isSelected; }
    DailyChallengeCalendarDayState State() const { return _state; }
    Engine::RectTransform* Rect() const;

private:
    void HookButton();
    void OnTap();
    void Redraw();

    DailyChallengeCalendarDayData _data;
    Core::DateTime _today;
    DailyChallengeCalendarDayState _state;
    bool _isSelected = false;
    ClickHandler _onClick;
    std::function<bool()> _isSubscribed;
    Base::Subscription _tap;
};

} // namespace Corvane::Tallyrun::DailyChallenge
