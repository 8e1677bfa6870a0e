#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayState.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

class IDailyChallengeLevelPreviewProvider;

// One day of a month page's grid: its number, bold unless the day lies
// ahead, and a ring while in progress. A star cell shows a star badge once
// the day is complete; a picture cell (given a preview provider) shows the
// day level's picture instead, once it arrives, with a placeholder while it
// is asked for and a disc behind the number until then. The page owns the
// selection; the cell keeps the flag and draws it. The fields are the
// template's parts.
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
    // The picture cell's parts: the day's picture, the placeholder shown
    // while it is asked for, and the disc behind the number.
    Engine::Handle<Engine::Image> _imageCompleted;
    Engine::Handle<Engine::GameObject> _picturePlaceholder;
    Engine::Handle<Engine::Image> _imageSelectionBackCenter;

    // Makes this a picture cell asking `provider` (which outlives the cell)
    // for its pictures; null keeps the star cell. Set before the first bind.
    void UsePictures(IDailyChallengeLevelPreviewProvider* provider) { _previewProvider = provider; }
    // Told when the selected cell's picture arrives, so that the page's
    // selection takes the picture's look.
    void SetOnUpdateSelection(std::function<void(DailyChallengeCalendarDayBehaviour&)> handler) {
        _onUpdateSelection = std::move(handler);
    }

    // Binds the day; a selected day asks the page to select it, silently.
    // `isSubscribed` answers whether the window takes taps now.
    void SetData(const DailyChallengeCalendarDayData& data, const Core::DateTime& today, bool isSelected,
                 ClickHandler onClick, std::function<bool()> isSubscribed);
    void DisableSelection();
    // The star of a just won day has landed: draw it complete.
    void SetIgnoreProgress(bool value);
    // The month's ripple: the badge swells to 40 x 40 and back while the
    // glow fades in and out, each way in half of `duration`; a picture cell's
    // picture swells to 38 x 38 and back.
    void ShowWinAnimation(float duration);
    static constexpr float WinBadgeSize = 40;
    static constexpr float WinPictureSize = 38;
    // The page draws its own selection ring, but not round a shown picture.
    bool UseDefaultSelection() const;
    bool IsPictureShown() const { return _shownPicture != nullptr; }

    const DailyChallengeCalendarDayData& Data() const { return _data; }
    bool IsSelected() const { return _isSelected; }
    DailyChallengeCalendarDayState State() const { return _state; }
    Engine::RectTransform* Rect() const;

private:
    void HookButton();
    void OnTap();
    void Redraw();
    void RedrawPicture(bool completed);
    void AskForPicture();
    void ReturnPicture();
    // `rect` fills the cell: it swells to `size` and back, each way in `half`.
    void Swell(Engine::RectTransform* rect, Engine::Vector2 size, float half) const;

    DailyChallengeCalendarDayData _data;
    Core::DateTime _today;
    DailyChallengeCalendarDayState _state;
    bool _isSelected = false;
    ClickHandler _onClick;
    std::function<bool()> _isSubscribed;
    Base::Subscription _tap;
    IDailyChallengeLevelPreviewProvider* _previewProvider = nullptr;
    std::function<void(DailyChallengeCalendarDayBehaviour&)> _onUpdateSelection;
    std::shared_ptr<Engine::Sprite> _shownPicture;
    // The date of the picture shown or asked for; a late answer for another
    // date is given back at once.
    Core::DateTime _pictureDate = Core::DateTime::MinValue();
    bool _pictureAsked = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
