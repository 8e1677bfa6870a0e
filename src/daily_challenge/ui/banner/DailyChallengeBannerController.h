#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "l10n/ProjectFontStyle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Platform {
enum class VaneSessionState;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeController;

// What every card of the banner shares for the whole run: the session and
// pack state "dc_banner" was last sent for, and how the menu opens the
// calendar (unset: the tap that would open it does nothing).
struct DailyChallengeBannerSession {
    int CheckedBannerSessionId = -1;
    bool IsPackageExistOnShow = false;
    std::function<bool(DailyChallengeCalendarOpener::OpenRequest)> OpenCalendar;
};

// The main menu's daily challenge card: today's date, the ring of today's
// progress and one button that plays, continues or (today completed, or its
// month's pack missing) opens the calendar. The strip drives it: OnInitialize
// before every show, Subscribe and Unsubscribe, Show and Hide. Without an
// initialised module root it hides itself and ignores taps. The fields are
// the template's parts; `SetSession` must run before the first call and the
// session must outlive the card.
class DailyChallengeBannerController final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeBannerController>& d);

    // The ring never looks full before the day is complete.
    static constexpr float BannerProgressBarMaxProgressValue = 0.95f;
    // The card's margin on each side.
    static constexpr float ContentOffset = 8;

    Engine::Handle<Engine::RectTransform> _contentParent;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _dateText;
    Engine::Handle<Engine::TextComponent> _buttonText;
    Engine::Handle<Engine::Image> _buttonImage;
    Engine::Handle<Engine::GameObject> _completedDayBackground;
    Engine::Handle<Engine::Graphic> _imageStar;
    Engine::Handle<Engine::GameObject> _progressImageRoot;
    Engine::Handle<Engine::Image> _progressImage;
    Engine::Handle<Engine::RectTransform> _progressCircleDynamic;
    std::vector<Engine::Handle<Engine::Graphic>> _progressBarGraphics;
    // The card's width until it is laid out; the button stays inside the card.
    float _contentWidth = 160;
    float _minimalButtonSize = 72;
    float _buttonTextHeight = 28;
    float _buttonTextAndContentOffset = 10;
    // The caption's font, when the game's fonts have one for it.
    Localization::ProjectFontStyle PlayButtonFontStyle = Localization::ProjectFontStyle::CalloutBold;

    void SetSession(DailyChallengeBannerSession& session) { _session = &session; }

    void OnInitialize();
    void Subscribe();
    void Unsubscribe();
    void Show();
    void Hide();
    bool Showed() const { return _showed; }

    // Raised on every accepted tap: true when it opens the calendar.
    Base::Event<bool>& OnBannerClick() { return _onBannerClick; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<DailyChallengeController> Root() const;
    void UpdateView();
    void CheckBannerState();
    void OnDateChanged();
    void HandleSessionChanged(Platform::VaneSessionState state);
    void BannerClick();
    void RequestLevelStart();
    void OpenCalendar(bool autoClickPlay);
    bool IsPackPresent(const DailyChallengeController& root) const;
    void SetCaption(const std::string& text, Engine::Color color);
    void ApplyCaptionFont(const DailyChallengeController& root);
    void SetHidden();

    DailyChallengeBannerSession* _session = nullptr;
    std::weak_ptr<DailyChallengeController> _controller;
    bool _isInitialized = false;
    bool _showed = false;
    bool _subscribeOnLanguageChange = false;
    Core::DateTime _monthDate;
    Engine::Color _buttonTextDefault = Engine::Color::black();
    Engine::Color _buttonTextCompleted = Engine::Color::white();
    Base::Event<bool> _onBannerClick;
    Base::Subscription _languageChanged;
    Base::Subscription _dateChanged;
    Base::Subscription _sessionChanged;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::DailyChallenge
